/*
 * Fetches one fixed file into the data folder as a coroutine, with a speed limit, and logs the
 * progress, a failure and the end.
 */
#include "util/web/web_request_download_test.h"

#include "engine/core/thread_log.h"
#include "engine/io/folders.h"
#include "engine/io/settings.h"

namespace nayvo {
namespace {

constexpr const char* kFileName = "sample.zip";
constexpr int kSpeedLimit = 200;

void LogProgress(WebRequestDownload&, std::int64_t bytes, float speed, float done) {
  ThreadLog::Info(fmt::format("---->{}   {}KB/S  {}%", bytes, speed, done * 100));
}

void LogFailure(WebRequestDownload& download) { ThreadLog::Error(WebRequestDownload::NameOf(download.errorCode)); }

}  // namespace

NAYVO_COMPONENT(WebRequestDownloadTest);

Routine WebRequestDownloadTest::Download() {
  // The downloader joins address and file name with nothing between them, so the slash is added
  // here.
  download_.emplace(Settings::Text("assets.localBaseUrl") + "/");
  co_await download_->StartYield(Folders::Data(), kFileName, 0, LogProgress, LogFailure, kSpeedLimit);
  ThreadLog::Error("----Finished");
}

}  // namespace nayvo
