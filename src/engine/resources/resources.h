#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/json.h"

namespace nayvo {

/// A resource's file as it was read.
struct ResourceFile {
  /// As the file spells it, without the extension.
  std::string path;
  /// With its dot.
  std::string extension;
  std::string bytes;

  std::string Name() const { return path + extension; }
  /// Allows comments. Throws when the bytes are not JSON.
  Json ParseJson() const;
};

/// Loads packaged files by path and keeps what it loaded. Paths have no extension and ignore case.
///
/// A resource class T lists its `static constexpr std::array kExtensions`, best first, and has
/// `static std::shared_ptr<T> FromFile(const ResourceFile&)`, which throws on bad bytes.
class Resources {
 public:
  /// Null when there is no such file. Throws an Error that names a malformed one.
  template <class T>
  static std::shared_ptr<T> Load(std::string_view path) {
    using Plain = std::remove_const_t<T>;
    const Parser parse = [](const ResourceFile& file) -> std::shared_ptr<void> { return Plain::FromFile(file); };
    for (const char* extension : Plain::kExtensions) {
      if (auto found = LoadAny(typeid(T), path, extension, parse)) return std::static_pointer_cast<T>(found);
    }
    return nullptr;
  }

  /// As Load, but a missing file is an Error too.
  template <class T>
  static std::shared_ptr<T> Require(std::string_view path) {
    std::shared_ptr<T> found = Load<T>(path);
    if (!found) throw Error("missing resource {}{}", path, T::kExtensions[0]);
    return found;
  }

  /// A file's bytes, uncached; nothing when it is missing.
  static std::optional<ResourceFile> Read(std::string_view path, std::string_view extension);

  /// The paths, in order, of the packaged files with that extension at any depth below a folder.
  static std::vector<std::string> List(std::string_view folder, std::string_view extension);

  /// Frees what nobody has held or asked for during the last few scenes. The scene loader calls it.
  static void ForgetIdle();

  /// The packaged folder: "resources" beside the program unless it was set.
  static const std::string& Folder();
  /// Also forgets all that was loaded and listed.
  static void SetFolder(std::string folder);
  /// Lays a file held in memory over the packaged ones. The name has its extension.
  static void AddFile(std::string_view name, std::string bytes);
  static void RemoveFile(std::string_view name);

 private:
  using Parser = std::shared_ptr<void> (*)(const ResourceFile&);
  static std::shared_ptr<void> LoadAny(const std::type_info& type, std::string_view path, std::string_view extension,
                                       Parser parse);
};

}  // namespace nayvo
