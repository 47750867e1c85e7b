#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/resources/resources.h"

namespace nayvo {

/// A zip of ordinary resources. While it is loaded its files also lie over the packaged ones, which is how its
/// templates find what they refer to and how its scenes are opened.
///
/// An asset is named by its resource path, in any case, with or without its extension and any folders in front, or by
/// its file's name alone.
class AssetBundle {
 public:
  /// Null, with a line in the log, for what is not a bundle or does not have that CRC-32; 0 checks nothing.
  static std::shared_ptr<AssetBundle> LoadFromMemory(std::string_view bytes, std::uint32_t crc = 0);
  static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path);
  /// Oldest first.
  static const std::vector<std::shared_ptr<AssetBundle>>& AllLoaded();

  std::string name;

  bool Contains(std::string_view asset) const { return Find(asset, "") != nullptr; }
  /// The resource paths of its scenes.
  std::vector<std::string> ScenePaths() const;

  /// Null when it has no such asset of that type. Throws for a malformed one.
  template <class T>
  std::shared_ptr<T> LoadAsset(std::string_view asset) {
    for (const char* extension : T::kExtensions) {
      if (const ResourceFile* file = Find(asset, extension)) return Parse<T>(*file);
    }
    return nullptr;
  }

  /// The first asset that can be a T.
  template <class T>
  std::shared_ptr<T> MainAsset() {
    for (const ResourceFile& file : files_) {
      if (auto asset = LoadAsset<T>(file.path)) return asset;
    }
    return nullptr;
  }

  /// Empties it. Assets that were taken from it last as long as something holds them.
  void Unload();

 private:
  /// With no extension, any will do.
  const ResourceFile* Find(std::string_view asset, std::string_view extension) const;
  void Mount() const;

  template <class T>
  std::shared_ptr<T> Parse(const ResourceFile& file) {
    std::shared_ptr<void>& parsed = parsed_[{file.Name(), typeid(T)}];
    if (!parsed) parsed = T::FromFile(file);
    return std::static_pointer_cast<T>(parsed);
  }

  std::vector<ResourceFile> files_;
  std::map<std::pair<std::string, std::type_index>, std::shared_ptr<void>> parsed_;
};

}  // namespace nayvo
