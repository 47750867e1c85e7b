#include "util/web/web_request_download_test.h"

#include "engine/core/log.h"
#include "engine/io/folders.h"
#include "engine/io/settings.h"

namespace nayvo {
namespace {

constexpr const char* kFileName = "sample.zip";
constexpr int kSpeedLimit = 200;

}  // namespace

NAYVO_COMPONENT(WebRequestDownloadTest);

Routine WebRequestDownloadTest::Download() {
  download_.emplace(Settings::Text("assets.localBaseUrl") + "/");
  download_->Start(Folders::Data(), kFileName, 0, nullptr, nullptr, kSpeedLimit);
  // Polled from here, since the callbacks run on a thread that may not log.
  while (!download_->isDone) {
    Log::Info("---->{}   {}%", download_->completedSize.load(), download_->progress() * 100);
    co_await NextFrame();
  }
  if (const auto code = static_cast<int>(download_->errorCode.load()))
    Log::Error("The download failed with code {}", code);
  Log::Error("----Finished");
}

}  // namespace nayvo
