#pragma once

#include <future>

#include "engine/core/error.h"
#include "engine/io/http.h"

namespace nayvo {

/// Blocking ways to a server's answer. An error status is an answer like any other; getting none throws.
class WebRequestExtensions {
 public:
  static HttpResponse BetterGetResponse(HttpRequest request) { return Answered(Http::SendAndWait(std::move(request))); }
  /// For a request that another thread is making.
  static HttpResponse BetterEndGetResponse(std::future<HttpResponse> pending) { return Answered(pending.get()); }

 private:
  static HttpResponse Answered(HttpResponse response) {
    if (response.status == 0 && !response.error.empty()) throw Error("{}", response.error);
    return response;
  }
};

}  // namespace nayvo
