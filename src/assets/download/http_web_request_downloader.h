#pragma once

#include <array>
#include <fstream>
#include <thread>

#include "assets/download/base_downloader.h"
#include "engine/io/http_request.h"

namespace nayvo {

/// Streams a bundle into its local file on a thread of its own, going on from what that file already holds.
/// What arrives is checked against the record's CRC, if it has one: the server's file may have changed in between.
class HttpWebRequestDownloader : public BaseDownloader {
 private:
  static constexpr size_t ReadBufferSize = 4168;

  void Start() override;
  void OpenWriter(std::int64_t keptBytes);
  void Transfer(const std::stop_token& stop);
  void TakeAnswer(const HttpHead& head);
  /// Why the closed file is not the whole bundle; empty when it is.
  std::string CheckFile(const HttpResponse& response) const;

  std::array<char, ReadBufferSize> buffer_;
  std::ofstream writer;
  /// Last, so that it is stopped before anything else goes.
  std::jthread _thread;
};

}  // namespace nayvo
