#pragma once

#include "assets/download/base_downloader.h"
#include "engine/io/http_request.h"

namespace nayvo {

/// Fetches a bundle into memory over the frames and loads it from there. It writes no file.
class EngineWebRequestDownloader : public BaseDownloader {
 private:
  void Start() override;
  void UpdateProgress() override { downloadedBytes = std::ssize(received_); }
  void TakeResponse(const HttpResponse& response);

  std::string received_;
};

}  // namespace nayvo
