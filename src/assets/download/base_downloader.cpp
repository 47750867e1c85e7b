#include "assets/download/base_downloader.h"

#include "assets/download/engine_web_request_downloader.h"
#include "assets/download/http_web_request_downloader.h"
#include "assets/logger.h"
#include "engine/time/clock.h"
#include "host/settings/setting_reader.h"

namespace nayvo {
namespace {

constexpr double kSamplingWindow = 1;

std::shared_ptr<BaseDownloader> MakeTransport() {
  if (SettingReader::Required().ResLoadFrom == SettingAsset::WebResLoadFrom::LocalStreamingAssets) {
    return std::make_shared<EngineWebRequestDownloader>();
  }
  return std::make_shared<HttpWebRequestDownloader>();
}

}  // namespace

std::shared_ptr<BaseDownloader> BaseDownloader::DownloadAsync(const RequestInfo& info, Callback onCompleted) {
  if (Cache.contains(info.url)) {
    Logger::LogWarning("HttpWebRequestDownloader url {} already exist.", info.url);
  } else {
    Prepared.push_back(MakeTransport());
    Prepared.back()->info = info;
    Cache[info.url] = Prepared.back();
  }
  const std::shared_ptr<BaseDownloader> downloader = Cache[info.url];
  if (onCompleted) downloader->completed.Add({}, std::move(onCompleted));
  if (downloader->hasCompleted_) downloader->Complete();
  return downloader;
}

void BaseDownloader::UpdateAll() {
  while (!Prepared.empty() && Progressing.size() < MaxDownloads) {
    BaseDownloader& next = *Progressing.emplace_back(std::move(Prepared.front()));
    Prepared.pop_front();
    Logger::Log("Start download {}", next.info.url);
    next.size_ = next.info.assetBundleInfo->size;
    next.status = RequestStatus::Progressing;
    next.Start();
  }
  for (const auto& downloader : std::vector(Progressing)) {
    if (downloader->updated) {
      downloader->UpdateProgress();
      downloader->updated(*downloader);
    }
    if (!downloader->isDone()) continue;
    if (downloader->status == RequestStatus::Failed) {
      Logger::LogError("Unable to download {} with error {}", downloader->info.url, downloader->error);
    } else {
      Logger::Log("Success to download {}", downloader->info.url);
    }
    std::erase(Progressing, downloader);
    downloader->Complete();
  }
  SampleBandwidth();
}

void BaseDownloader::SampleBandwidth() {
  const bool idle = Progressing.empty() && Prepared.empty();
  if (!idle && Clock::RealTime() - lastSampleTime < kSamplingWindow) return;
  if (idle) Cache.clear();
  const std::int64_t before = std::exchange(lastTotalDownloadedBytes, TotalDownloadedBytes());
  if (!idle) TotalBandwidth = lastTotalDownloadedBytes - before;
  lastSampleTime = Clock::RealTime();
}

std::int64_t BaseDownloader::TotalDownloadedBytes() {
  std::int64_t total = 0;
  for (const auto& [url, downloader] : Cache) total += downloader->downloadedBytes;
  return total;
}

void BaseDownloader::Complete() {
  hasCompleted_ = true;
  info.assetBundleInfo->size = size_;
  std::exchange(completed, {}).Emit(*this);
}

void BaseDownloader::Fail(std::string why) {
  error = std::move(why);
  status = RequestStatus::Failed;
}

}  // namespace nayvo
