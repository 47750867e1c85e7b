#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace nayvo::bake {

/// The whole file. Throws when it cannot be read.
std::string ReadBytes(const std::filesystem::path& path);

/// Makes the folders, then replaces the file in one step, so that a reader never meets half of it. Throws on failure.
void WriteBytes(const std::filesystem::path& path, std::string_view bytes);

/// FNV-1a, continued from `seed`.
uint64_t HashBytes(std::string_view bytes, uint64_t seed = 0xcbf29ce484222325);

/// Resource paths ignore case, so they are compared in this form.
std::string FoldCase(std::string text);

}  // namespace nayvo::bake
