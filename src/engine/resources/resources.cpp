/*
 * Finds resource files by lower-case name, reads them and keeps the parsed result for each name
 * and type. A load tries the cache first, then the bytes of a file held in memory, then the
 * packaged folder, and hands what it read to the parser. All of this works on one shared state, so
 * changing the folder or a file in memory also drops the cached results that it could make stale.
 */
#include "engine/resources/resources.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <set>
#include <typeindex>
#include <unordered_map>

#include "engine/core/files.h"
#include "engine/core/text.h"

namespace nayvo {
namespace {

struct Kept {
  std::shared_ptr<void> resource;
  /// The scenes that have opened since it was last asked for or held.
  int idleScenes = 0;
};

/// Every key is a lower-case name with its extension.
struct State {
  std::string folder = ProgramFolder() + "/resources";
  // Empty until the first lookup lists the folder. The list then stands until SetFolder resets it,
  // so files added to the folder in between are not seen.
  std::optional<std::unordered_map<std::string, std::string>> packaged;
  std::unordered_map<std::string, std::pair<std::string, std::string>> inMemory;
  // By file, then by the type asked for, so each void pointer is cast back only to the type it was
  // stored under.
  std::unordered_map<std::string, std::map<std::type_index, Kept>> loaded;
  std::set<std::pair<std::string, std::type_index>> loading;
};

/// Never freed: at exit the devices that textures and sounds belong to are already closed.
State& TheState() {
  static State& state = *new State;
  return state;
}

/// Only listed files can be read, so no path leads out of the folder.
const std::unordered_map<std::string, std::string>& Packaged() {
  State& state = TheState();
  if (!state.packaged) {
    state.packaged.emplace();
    std::error_code missing;
    // Given an error code, the iterator of a missing folder starts at its end, which leaves an
    // empty list instead of throwing.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(state.folder, missing)) {
      const std::string path = entry.path();
      // With the folder "/app/resources", "/app/resources/UI/Icon.png" is listed under
      // "ui/icon.png". Of two files that differ only in case, the first one met stays.
      if (entry.is_regular_file()) state.packaged->emplace(ToLower(path.substr(state.folder.size() + 1)), path);
    }
  }
  return *state.packaged;
}

// Only the path is lowered, so an extension must be given in lower case to match.
std::string KeyOf(std::string_view path, std::string_view extension) { return ToLower(path).append(extension); }

}  // namespace

Json ResourceFile::ParseJson() const { return Json::parse(bytes, nullptr, true, /*ignore_comments=*/true); }

const std::string& Resources::Folder() { return TheState().folder; }

// Trailing slashes are cut because Packaged and Read skip the folder's length plus one character
// to reach the relative name.
void Resources::SetFolder(std::string folder) {
  while (folder.size() > 1 && folder.ends_with('/')) folder.pop_back();
  TheState().folder = std::move(folder);
  TheState().packaged.reset();
  TheState().loaded.clear();
}

void Resources::ForgetIdle() {
  constexpr int kMostIdleScenes = 8;
  for (auto& [key, kinds] : TheState().loaded) {
    // A count above one means that someone besides the cache holds it. Otherwise the ninth idle
    // scene in a row frees it, since the limit of 8 must be exceeded.
    for (auto& [type, kept] : kinds) kept.idleScenes = kept.resource.use_count() > 1 ? 0 : kept.idleScenes + 1;
    std::erase_if(kinds, [](const auto& entry) { return entry.second.idleScenes > kMostIdleScenes; });
  }
}

// Removing the old file first also drops what was parsed from it, so the next load sees the new
// bytes. Those who hold the old resource keep it.
void Resources::AddFile(std::string_view name, std::string bytes) {
  RemoveFile(name);
  TheState().inMemory[ToLower(name)] = {std::string(name), std::move(bytes)};
}

void Resources::RemoveFile(std::string_view name) {
  TheState().inMemory.erase(ToLower(name));
  TheState().loaded.erase(ToLower(name));
}

std::optional<ResourceFile> Resources::Read(std::string_view path, std::string_view extension) {
  const std::string key = KeyOf(path, extension);
  std::string name;
  std::optional<std::string> bytes;
  if (const auto held = TheState().inMemory.find(key); held != TheState().inMemory.end()) {
    std::tie(name, bytes) = held->second;
  } else if (const auto file = Packaged().find(key); file != Packaged().end()) {
    name = file->second.substr(Folder().size() + 1);
    bytes = ReadFile(file->second);
  }
  if (!bytes) return std::nullopt;
  // The key is as long as the name, so cutting at the path's length leaves the file's own
  // spelling: "ui/icon" with ".png" finds "UI/Icon.png" and gives "UI/Icon".
  return ResourceFile{name.substr(0, path.size()), std::string(extension), std::move(*bytes)};
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) {
  const std::string prefix = KeyOf(folder, "/");
  std::set<std::string> paths;
  for (const auto& [key, file] : Packaged()) {
    if (!key.starts_with(prefix) || !key.ends_with(extension)) continue;
    // The key's length, counted from the end of the full path, finds the relative name as the disk
    // spells it, and the extension is then left off.
    paths.insert(file.substr(file.size() - key.size(), key.size() - extension.size()));
  }
  return {paths.begin(), paths.end()};
}

std::shared_ptr<void> Resources::LoadAny(const std::type_info& type, std::string_view path, std::string_view extension,
                                         Parser parse) {
  State& state = TheState();
  const std::string key = KeyOf(path, extension);
  if (const auto kinds = state.loaded.find(key); kinds != state.loaded.end() && kinds->second.contains(type)) {
    Kept& kept = kinds->second.at(type);
    kept.idleScenes = 0;
    return kept.resource;
  }
  const std::optional<ResourceFile> file = Read(path, extension);
  if (!file) return nullptr;
  // A parser may load other resources through here. If that leads back to the same file and type,
  // the mark is already set and the endless recursion ends in an error, to which each file on the
  // way adds its name.
  if (!state.loading.emplace(key, type).second) throw Error("{} includes itself", file->Name());
  try {
    const std::shared_ptr<void> resource = parse(*file);
    state.loading.erase({key, type});
    return state.loaded[key][type].resource = resource;
  } catch (const std::exception& error) {
    // The mark has to go after a failure too, or the next attempt would be reported as a file that
    // includes itself.
    state.loading.erase({key, type});
    throw Error("{}: {}", file->Name(), error.what());
  }
}

}  // namespace nayvo
