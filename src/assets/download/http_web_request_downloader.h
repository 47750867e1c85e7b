#pragma once

#include <fstream>
#include <thread>

#include "assets/download/base_downloader.h"
#include "engine/io/http_request.h"

namespace nayvo {

/// Streams a bundle into its local file on a thread of its own, going on from what that file already holds.
class HttpWebRequestDownloader : public BaseDownloader {
 private:
  void Start() override;
  void OpenWriter(std::int64_t keptBytes);
  void Transfer(const std::stop_token& stop);
  void TakeAnswer(const HttpHead& head);

  std::ofstream writer;
  /// Last, so that it is stopped before anything else goes.
  std::jthread _thread;
};

}  // namespace nayvo
