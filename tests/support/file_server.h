#pragma once

#include <atomic>

#include "support/web_server.h"

namespace nayvo::test {

/// Serves one file at every path but "/missing", with ranges and If-Modified-Since, and misbehaves on request.
/// Change it only between requests.
class FileServer {
 public:
  explicit FileServer(size_t size) {
    for (size_t i = 0; content_.size() < size; ++i) content_ += std::to_string(i * i);
    content_.resize(size);
  }

  std::string Content() const {
    const std::lock_guard lock(mutex_);
    return content_;
  }

  /// The file becomes a newer one.
  void Replace(std::string content) {
    const std::lock_guard lock(mutex_);
    content_ = std::move(content);
    modified_ = "Wed, 02 Jan 2030 03:04:05 GMT";
  }

  /// The connection is cut after this many bytes of a body; 0 never cuts it.
  std::atomic<size_t> cutAfter = 0;
  std::atomic<bool> ignoresRanges = false;
  std::atomic<bool> announcesLength = true;
  std::atomic<bool> alwaysSaysUnchanged = false;

  std::string Url(const std::string& path) const { return server_.Url(path); }
  std::string LastRange() const { return server_.Requests().back().get_header_value("Range"); }
  size_t RequestCount() const { return server_.Requests().size(); }

 private:
  void Serve(const httplib::Request& request, httplib::Response& response) {
    const std::lock_guard lock(mutex_);
    // The library would otherwise cut the range out of whatever is answered.
    const httplib::Ranges ranges = std::exchange(const_cast<httplib::Request&>(request).ranges, {});
    const size_t from = ranges.empty() || ignoresRanges ? 0 : ranges[0].first;
    const bool unchanged = alwaysSaysUnchanged || request.get_header_value("If-Modified-Since") == modified_;
    response.status = request.path == "/missing" ? 404 : unchanged ? 304 : from > 0 ? 206 : 200;
    if (from > content_.size()) response.status = 416;
    if (response.status >= 300) return;
    response.set_header("Last-Modified", modified_);
    if (from > 0) response.set_header("Content-Range", "bytes " + std::to_string(from) + "-/*");

    const std::string body = content_.substr(from);
    const auto send = [body, cut = cutAfter.load()](httplib::DataSink& sink) {
      sink.write(body.data(), cut > 0 ? cut : body.size());
      if (sink.done) sink.done();
      return cut == 0;
    };
    if (announcesLength) {
      response.set_content_provider(body.size(), "application/zip",
                                    [send](size_t, size_t, httplib::DataSink& sink) { return send(sink); });
    } else {
      response.set_content_provider("application/zip", [send](size_t, httplib::DataSink& sink) { return send(sink); });
    }
  }

  mutable std::mutex mutex_;
  std::string content_;
  std::string modified_ = "Tue, 01 Jan 2030 03:04:05 GMT";
  WebServer server_{[this](const httplib::Request& request, httplib::Response& response) { Serve(request, response); }};
};

}  // namespace nayvo::test
