#pragma once

#include <functional>
#include <map>
#include <memory>

#include "engine/io/http_request.h"

namespace nayvo {

/// Requests in flight on libcurl. Nothing here blocks but `Wait`, and certificates are always checked.
class HttpClient {
 public:
  using Completion = std::function<void(const HttpResponse&)>;

  HttpClient();
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  /// `onDone` runs inside a later `Poll`, however the request ends.
  void Start(HttpRequest request, Completion onDone);

  /// Moves every request along and completes those that have ended.
  void Poll();

  /// Sleeps until a request can move or the time is up.
  void Wait(int milliseconds);

  size_t PendingCount() const { return transfers_.size(); }

 private:
  struct Transfer;

  void* multi_;
  std::map<void*, std::unique_ptr<Transfer>> transfers_;
};

}  // namespace nayvo
