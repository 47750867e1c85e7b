/*
 * Gives tests two kinds of loopback endpoint and a way to wait for them. WebServer answers on its
 * own thread and records each request under a mutex, so the test thread can read a copy at any
 * moment. SilentServer leaves connections waiting in the kernel's queue until it is asked to count
 * them. RunWhileWaiting keeps frames going on the calling thread meanwhile.
 */
#include "support/web_server.h"

#include <arpa/inet.h>

#include "support/frames.h"

namespace nayvo::test {

using namespace std::chrono_literals;

WebServer::WebServer(Handler handler) {
  const auto serve = [this, handler](const httplib::Request& request, httplib::Response& response) {
    {
      // The lock ends before the handler runs, so a slow handler does not hold up Requests(), and
      // a handler may call it itself.
      const std::lock_guard lock(mutex_);
      requests_.push_back(request);
    }
    if (handler) handler(request, response);
  };
  server_.Get(".*", serve).Post(".*", serve).set_keep_alive_max_count(1);
  server_.new_task_queue = [] { return new httplib::ThreadPool(1); };
  // Binding here, before the thread starts, means the port is known to Url() as soon as the
  // constructor returns.
  port_ = server_.bind_to_any_port("127.0.0.1");
  thread_ = std::thread([this] { server_.listen_after_bind(); });
  while (!server_.is_running()) std::this_thread::sleep_for(1ms);
}

WebServer::~WebServer() {
  server_.stop();
  thread_.join();
}

std::string WebServer::Url(const std::string& path) const { return fmt::format("http://127.0.0.1:{}{}", port_, path); }

std::vector<httplib::Request> WebServer::Requests() const {
  const std::lock_guard lock(mutex_);
  return requests_;
}

SilentServer::SilentServer() : socket_(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  // The address was zeroed, so it asks for port 0 and the system picks a free one; getsockname
  // reads back which.
  if (bind(socket_, generic, size) || listen(socket_, SOMAXCONN) || getsockname(socket_, generic, &size)) {
    throw Error("cannot listen on 127.0.0.1");
  }
  port_ = ntohs(address.sin_port);
}

SilentServer::~SilentServer() { close(socket_); }

std::string SilentServer::Url() const { return fmt::format("http://127.0.0.1:{}", port_); }

int SilentServer::TakeConnections() {
  int count = 0;
  // The socket does not block, so accept fails once the queue is empty, and that ends the loop.
  for (int connection = 0; (connection = accept(socket_, nullptr, nullptr)) >= 0; ++count) close(connection);
  return count;
}

bool RunWhileWaiting(const std::function<bool()>& condition) {
  const auto end = std::chrono::steady_clock::now() + 60s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > end) return false;
    RunFrames();
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

}  // namespace nayvo::test
