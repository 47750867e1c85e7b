#pragma once

#include <string>
#include <vector>

#include "desktop/command_line.h"

namespace nayvo::playtest {

struct Options {
  static constexpr const char* kUsage =
      "levels FIRST LAST | map NAME [LEVEL] | screens | room LEVEL | monkey MINUTES | bench\n"
      "  [--seed N] [--conf VERSION] [--lose] [--shots DIR] [--proofread] [--window] [--by-hand]";

  CommandLine game;
  /// The command and its arguments.
  std::vector<std::string> words;
  int seed = 1;
  /// Empty for the packaged version.
  std::string conf;
  std::string shots;
  bool lose = false;
  bool proofread = false;
  bool window = false;
  bool byHand = false;

  /// Throws with one line when an option is unknown or lacks its value.
  static Options Parse(std::span<const char* const> arguments);
  /// The command's argument at that place, from 1, as a number. Throws when it is missing or not one.
  int Number(size_t index) const;
};

}  // namespace nayvo::playtest
