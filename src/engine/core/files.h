#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace nayvo {

/// A file's bytes, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);
/// As ReadFile, but throws an Error that names the file.
std::string RequireFile(const std::string& path);
/// Replaces a file, making its folders first. Throws Error when it cannot.
void WriteFile(const std::string& path, std::string_view bytes);
/// Whether `inner` is `outer` or lies below it, once links and ".." are resolved.
bool FolderHolds(const std::string& outer, const std::string& inner);
/// Joins a folder and a name that came from outside. Throws Error unless the name stays below the folder.
std::string PathInside(const std::string& folder, const std::string& name);
/// The folder that holds the running program.
std::string ProgramFolder();

}  // namespace nayvo
