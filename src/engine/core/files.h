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
/// The folder that holds the running program.
std::string ProgramFolder();

}  // namespace nayvo
