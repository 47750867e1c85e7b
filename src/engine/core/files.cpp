/*
 * Reads and writes whole files as plain bytes, and compares paths after resolving them. ReadFile
 * reports failure as an empty result, which RequireFile turns into an Error. PathInside uses
 * FolderHolds in both directions.
 */
#include "engine/core/files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/error.h"
#include "engine/core/text.h"

namespace nayvo {

std::optional<std::string> ReadFile(const std::string& path) {
  std::error_code ignored;
  std::ifstream file(path, std::ios::binary);
  // On Linux a folder can be opened like a file and fails only when read, so it is ruled out here.
  if (!file || std::filesystem::is_directory(path, ignored)) return std::nullopt;
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

std::string RequireFile(const std::string& path) {
  std::optional<std::string> bytes = ReadFile(path);
  if (!bytes) throw Error("cannot read {}", path);
  return std::move(*bytes);
}

void WriteFile(const std::string& path, std::string_view bytes) {
  std::error_code ignored;
  // A folder that could not be made shows up below as a failed write.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
  std::ofstream file(path, std::ios::binary);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the last bytes, so a full disk is noticed by the test that follows.
  file.close();
  if (!file) throw Error("cannot write {}", path);
}

bool FolderHolds(const std::string& outer, const std::string& inner) {
  const auto resolve = [](const std::string& path) {
    // The closing slash keeps "/data/ab" from counting as part of "/data/a".
    return (std::filesystem::weakly_canonical(std::filesystem::absolute(path)) / "").string();
  };
  return resolve(inner).starts_with(resolve(outer));
}

std::string PathInside(const std::string& folder, const std::string& name) {
  const std::string path = std::filesystem::path(folder) / name;
  // Any ".." is refused, even in "a/../b", which would come back inside.
  const bool plain =
      !name.starts_with('/') && name.find('\0') == std::string::npos && std::ranges::count(Split(name, "/"), "..") == 0;
  // The last test refuses names such as "" or ".", which give the folder itself.
  if (!plain || !FolderHolds(folder, path) || FolderHolds(path, folder)) {
    throw Error("\"{}\" does not lie inside {}", name, folder);
  }
  return path;
}

std::string ProgramFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

}  // namespace nayvo
