#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/io/system_language.h"

namespace nayvo {

/// The options that the game and the playtester share.
struct CommandLine {
  static constexpr const char* kUsage = "[--data-dir DIR] [--settings FILE] [--size WxH] [--language NAME]";

  /// Empty for the user's own data folder.
  std::filesystem::path dataDir;
  std::filesystem::path settingsFile;
  /// 0 leaves the size to the program.
  int width = 0;
  int height = 0;
  std::optional<SystemLanguage> language;
  /// The arguments that are none of the above, in order, for the program to read or refuse.
  std::vector<std::string> others;

  /// Throws `std::runtime_error` with one line for the player when a value is missing or makes no sense.
  static CommandLine Parse(std::span<const char* const> arguments);
};

}  // namespace nayvo
