#pragma once

#include <deque>
#include <map>

#include "engine/resources/asset_bundle.h"
#include "engine/scene/component.h"

namespace nayvo {

inline namespace MiniFramework {

/// Loads assets from one-asset bundles on a file server, one download at a time. A cached file whose MD5 is the one
/// in the server's list "files.txt" is used without asking the server.
class ResourcesLoad : public Component {
 public:
  /// Takes the bundle, null when its file will not load, and the name of the asset in it.
  using Completion = std::function<void(AssetBundle* bundle, const std::string& assetName)>;
  using OnProgress = std::function<void(float)>;
  using OnFailure = std::function<void(const std::string& error)>;

  struct ResLoad {
    std::string path;
    Completion call;
    OnProgress proCall;
    OnFailure failCall;
  };

  static inline Handle<ResourcesLoad> Ins;
  static inline std::string url;
  /// Stands between the base address and a file's path.
  static inline std::string platform;
  /// The list has been read.
  bool isVersionCheckOk = false;

  static void Init(const std::string& baseAddress);

  /// `onLoaded` gets null when the asset is missing or is not a T. A path that leads out of the cache fails, and so
  /// does a download that differs from its listed MD5. Every request goes through the cache test, whatever `check`
  /// says.
  template <class T>
  static void LoadResAsync(const std::string& path, std::function<void(std::shared_ptr<T>)> onLoaded, bool check = true,
                           OnProgress onProgress = {}, OnFailure onFailure = {}) {
    const auto take = [onLoaded](AssetBundle* bundle, const std::string& assetName) {
      if (onLoaded) onLoaded(bundle ? bundle->LoadAsset<T>(assetName) : nullptr);
    };
    if (Ins) Ins->LoadResAsy(path, take, check, std::move(onProgress), std::move(onFailure));
  }

  void LoadResAsy(const std::string& path, Completion call, bool check, OnProgress proCall, OnFailure failCall);

 private:
  void OnCreated() override;
  void ReadFileList(const std::string& text);
  bool IsCached(const std::string& relativePath) const;
  void Store(const std::string& relativePath, const std::string& bytes);
  Routine LoadResFromServer(std::string relativePath, std::function<void(const std::string&)> onData,
                            OnProgress proCall, OnFailure failCall);
  void LoadLocalAssetBundle(const std::string& relativePath, const Completion& call);
  void LoadNextRes();

  bool isLoadine = false;
  /// By relative path: the listed MD5, and the bundle of the cached file.
  std::map<std::string, std::string> bundlesVer;
  std::map<std::string, std::shared_ptr<AssetBundle>> loadedAssetBundle;
  std::deque<ResLoad> ServerloadList;
};

}  // namespace MiniFramework

}  // namespace nayvo
