#include "assets/download/engine_web_request_downloader.h"

#include "assets/asset_bundle_helper.h"
#include "assets/asset_bundle_manager.h"
#include "engine/io/http.h"

namespace nayvo {
namespace {

constexpr int kNotFound = 404;

void HandToOutsideCache(const std::string& bytes, const RequestInfo& info) {
  const AssetBundleManager* manager = AssetBundleManager::Instance();
  if (!manager || !manager->manifest || !manager->manifest->isUsingLRU) return;
  const auto& cache = AssetBundleManager::AssetBundleDelegates::OnDownloadedAssetBundle;
  if (!cache) return Logger::LogError(ErrorCode::NotInitialized, "The LRU hook OnDownloadedAssetBundle is not set");
  Guarded([&] { cache(bytes, info.url, info.assetBundleInfo->fileName); });
}

}  // namespace

void EngineWebRequestDownloader::Start() {
  HttpRequest request{.url = Http::FileAddress(info.url), .timesOutOnlyWhenIdle = true};
  request.onData = [this](std::string_view bytes) {
    received_ += bytes;
    return true;
  };
  Http::Send({}, std::move(request),
             [this, keep = shared_from_this()](const HttpResponse& response) { TakeResponse(response); });
}

void EngineWebRequestDownloader::TakeResponse(const HttpResponse& response) {
  if (response.status == kNotFound) return Fail("Not found:404    " + info.url);
  if (!response.Succeeded()) return Fail("Fail: " + response.Failure());
  // The bundle is loaded before the download counts as done, so that the callbacks find it.
  if (!AssetBundleHelper::CreateFromMemory(*info.assetBundleInfo, received_))
    return Fail("Fail: not the expected bundle");
  HandToOutsideCache(received_, info);
  status = RequestStatus::Success;
}

}  // namespace nayvo
