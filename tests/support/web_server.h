#pragma once

#include <httplib.h>

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace nayvo::test {

/// A real HTTP server on 127.0.0.1 that keeps every request. It serves one connection at a time, so requests are
/// kept in the order they were made.
class WebServer {
 public:
  /// It runs on the server's thread. With none, every answer is an empty 200.
  using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

  explicit WebServer(Handler handler = {});
  ~WebServer();

  std::string Url(const std::string& path = "") const;
  std::vector<httplib::Request> Requests() const;

 private:
  httplib::Server server_;
  int port_;
  std::thread thread_;
  mutable std::mutex mutex_;
  std::vector<httplib::Request> requests_;
};

/// A port on 127.0.0.1 that takes connections and never answers.
class SilentServer {
 public:
  SilentServer();
  ~SilentServer();

  std::string Url() const;
  /// Takes the connections that have been made since the last call, and counts them.
  int TakeConnections();

 private:
  int socket_;
  int port_;
};

/// Runs frames, letting the system's time pass too, until the condition holds. False when it never does.
bool RunWhileWaiting(const std::function<bool()>& condition);

}  // namespace nayvo::test
