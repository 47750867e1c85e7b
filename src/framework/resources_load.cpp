#include "framework/resources_load.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/io/device.h"
#include "engine/io/http.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "framework/util.h"
#include "host/crypt/crypt_utils.h"
#include "host/files/file_helper.h"

namespace nayvo {
namespace {

constexpr std::string_view kFolder = "/resources/";
constexpr float kTimeout = 10;

std::string CachedFile(const std::string& relativePath) {
  return PathInside(Util::DataPath().append(kFolder), relativePath.substr(kFolder.size()));
}

/// How far a download has come. Shared, since the request may outlast the loader.
struct Arrival {
  std::int64_t expected = 0;
  std::string bytes;
  std::optional<HttpResponse> end;
};

std::shared_ptr<Arrival> Download(const std::string& address) {
  const auto arrival = std::make_shared<Arrival>();
  HttpRequest request{.url = address, .timeout = kTimeout};
  request.onHead = [arrival](const HttpHead& head) {
    arrival->expected = head.contentLength.value_or(0);
    return true;
  };
  request.onData = [arrival](std::string_view piece) {
    arrival->bytes += piece;
    return true;
  };
  Http::Send({}, std::move(request), [arrival](const HttpResponse& response) { arrival->end = response; });
  return arrival;
}

}  // namespace

void ResourcesLoad::Init(const std::string& baseAddress) {
  url = baseAddress;
  Object::Create("-ResManager-").Add<ResourcesLoad>();
}

void ResourcesLoad::OnCreated() {
  Scene::KeepAcrossLoads(GetObject());
  Ins = this;
  platform.clear();
  if (!Device::IsOnline()) return Log::Info("<color=red>未连接网络</color>");
  Start(LoadResFromServer("files.txt", [this](const std::string& text) { ReadFileList(text); }, nullptr, nullptr));
}

void ResourcesLoad::ReadFileList(const std::string& text) {
  for (const std::string& line : Split(text, "\n")) {
    const std::vector<std::string> parts = Split(line, "|");
    if (parts.size() >= 2) bundlesVer[parts[0]] = Trim(parts[1]);
  }
  isVersionCheckOk = true;
}

void ResourcesLoad::LoadResAsy(const std::string& path, Completion call, bool /*check*/, OnProgress proCall,
                               OnFailure failCall) {
  const std::string relativePath = std::string(kFolder) + ToLower(path);
  try {
    CachedFile(relativePath);
  } catch (const Error& outside) {
    if (failCall) failCall(outside.what());
    return;
  }
  if (IsCached(relativePath)) {
    LoadLocalAssetBundle(relativePath, call);
    if (proCall) proCall(1);
    LoadNextRes();
  } else if (isLoadine) {
    ServerloadList.push_back({path, call, proCall, failCall});
  } else {
    const auto arrive = [this, relativePath, call](const std::string& bytes) {
      Store(relativePath, bytes);
      Guarded([&] { LoadLocalAssetBundle(relativePath, call); });
    };
    Start(LoadResFromServer(relativePath, arrive, proCall, failCall));
  }
}

bool ResourcesLoad::IsCached(const std::string& relativePath) const {
  const std::string file = CachedFile(relativePath);
  const auto listed = bundlesVer.find(relativePath);
  return listed != bundlesVer.end() && FileHelper::GetFileSize(file) > 0 && Util::md5file(file) == listed->second;
}

void ResourcesLoad::Store(const std::string& relativePath, const std::string& bytes) {
  const auto listed = bundlesVer.find(relativePath);
  if (listed != bundlesVer.end() && listed->second != ToLower(CryptUtils::Md5(bytes))) {
    throw Error("{} does not have its listed MD5", relativePath);
  }
  WriteFile(CachedFile(relativePath), bytes);
  Log::Info("loadResources........................ 写入本地！");
  if (const auto old = loadedAssetBundle.extract(relativePath); old && old.mapped()) old.mapped()->Unload();
}

Routine ResourcesLoad::LoadResFromServer(std::string relativePath, std::function<void(const std::string&)> onData,
                                         OnProgress proCall, OnFailure failCall) {
  const std::string address = url + platform + "/" + ReplaceAll(Http::Escape(relativePath), "%2F", "/");
  Log::Info("loadResources........................ 开始下载！{}:::{}", address, Clock::RealTime());
  isLoadine = true;
  const auto arrival = Download(address);
  try {
    while (!arrival->end) {
      if (proCall) proCall(arrival->expected > 0 ? static_cast<float>(arrival->bytes.size()) / arrival->expected : 0);
      co_await NextFrame();
    }
    if (!arrival->end->Succeeded()) throw Error("{}", arrival->end->Failure());
    if (proCall) proCall(1);
    Log::Info("loadResources........................ 下载完成！{}", Clock::RealTime());
    onData(arrival->bytes);
  } catch (const std::exception& error) {
    Log::Info("=============load error=============={}", error.what());
    if (failCall) Guarded([&] { failCall(error.what()); });
  }
  isLoadine = false;
  LoadNextRes();
}

void ResourcesLoad::LoadLocalAssetBundle(const std::string& relativePath, const Completion& call) {
  const auto [entry, isNew] = loadedAssetBundle.try_emplace(relativePath);
  if (isNew) entry->second = AssetBundle::LoadFromFile(CachedFile(relativePath));
  if (call) call(entry->second.get(), relativePath.substr(relativePath.rfind('/') + 1));
}

/// A request that still needs a download while one runs goes back to the end of the queue. A cache hit takes the
/// next one in turn, so every hit that waits is served as soon as it comes up.
void ResourcesLoad::LoadNextRes() {
  if (ServerloadList.empty()) return;
  const ResLoad next = std::move(ServerloadList.front());
  ServerloadList.pop_front();
  Guarded([&] { LoadResAsy(next.path, next.call, true, next.proCall, next.failCall); });
}

}  // namespace nayvo
