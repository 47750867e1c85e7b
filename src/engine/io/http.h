#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/io/http_request.h"
#include "engine/time/routine.h"

namespace nayvo {

/// Web requests that move along once a frame and never hold one up.
class Http {
 public:
  /// `onDone` runs in a later frame, however the request ends, unless its owner is gone by then.
  static void Send(Owner owner, HttpRequest request, std::function<void(const HttpResponse&)> onDone);

  /// For routines: `co_await Http::Fetch(request, response)`.
  static Routine Fetch(HttpRequest request, HttpResponse& response);

  /// Blocks until the request has ended, or `isWanted` says that it no longer matters. Any thread may call this one.
  static HttpResponse SendAndWait(HttpRequest request, const std::function<bool()>& isWanted = {});

  /// Percent-encodes all but letters, digits and "-._~".
  static std::string Escape(std::string_view text);

  /// The address of a local file. What is an address already stays as it is.
  static std::string FileAddress(const std::string& path);

  static int PendingCount();
  /// Blocks until no request is pending, or for that many seconds of the system's time.
  static void Finish(float mostSeconds);

  /// The frame loop calls it.
  static void Step();
};

}  // namespace nayvo
