#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace nayvo {

/// What a server says before the body.
struct HttpHead {
  int status = 0;
  std::optional<std::int64_t> contentLength;
  /// Where in the whole file a partial answer begins.
  std::optional<std::int64_t> rangeStart;
  /// In seconds since 1970, UTC.
  std::optional<std::int64_t> lastModified;
};

/// What to ask of a server. Only http, https and file addresses are followed.
struct HttpRequest {
  std::string url;
  /// With a body the request is a POST, without one a GET.
  std::string body{};
  std::vector<std::pair<std::string, std::string>> headers{};
  /// Seconds of the system's time, not the game's.
  float timeout = 60;

  // For downloads

  /// The time-out counts only while nothing arrives.
  bool timesOutOnlyWhenIdle = false;
  bool useHttp10 = false;
  /// Runs once before the body. Answering false ends the request with an error.
  std::function<bool(const HttpHead&)> onHead{};
  /// Takes the body piece by piece, in place of the response. Answering false ends the request with an error.
  std::function<bool(std::string_view)> onData{};
};

/// How a request ended. An error status such as 404 is an answer, not an error.
struct HttpResponse {
  /// The error of a request that ran out of time.
  static constexpr const char* kTimeout = "Request timeout";

  /// Why no whole answer came; empty when one did.
  std::string error{};
  /// 0 for a file address.
  int status = 0;
  std::string body{};

  /// Whether the thing asked for arrived.
  bool Succeeded() const { return error.empty() && status < 400; }
  /// Why it did not, in words.
  std::string Failure() const { return error.empty() ? "HTTP status " + std::to_string(status) : error; }
};

}  // namespace nayvo
