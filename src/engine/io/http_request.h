#pragma once

#include <string>
#include <utility>
#include <vector>

namespace nayvo {

/// What to ask of a server. Only http, https and file addresses are followed.
struct HttpRequest {
  std::string url;
  /// With a body the request is a POST, without one a GET.
  std::string body{};
  std::vector<std::pair<std::string, std::string>> headers{};
  /// Seconds of the system's time, not the game's.
  float timeout = 60;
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
};

}  // namespace nayvo
