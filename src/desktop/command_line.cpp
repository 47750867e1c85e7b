/*
 * Turns the program's arguments into a `CommandLine`. Options that are not recognised are
 * collected in order in `others`, while a missing or malformed value throws a std::runtime_error.
 * When an option is repeated, the last value wins.
 */
#include "desktop/command_line.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/core/text.h"

namespace nayvo {
namespace {

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

void ReadSize(std::string_view text, CommandLine& options) {
  const std::vector<std::string> sides = Split(text, "x");
  const auto side = [&](size_t index) {
    // Anything but two numbers becomes 0, which is below kSmallestSide, so "540", "540x" and
    // "10x960" all end in the same error.
    const int pixels = sides.size() == 2 ? ParseInt(sides[index]).value_or(0) : 0;
    if (pixels >= kSmallestSide && pixels <= kLargestSide) return pixels;
    throw std::runtime_error(fmt::format("--size takes WxH with sides of {} to {} pixels, such as 540x960, not \"{}\"",
                                         kSmallestSide, kLargestSide, text));
  };
  options.width = side(0);
  options.height = side(1);
}

SystemLanguage ReadLanguage(std::string_view name) {
  if (const auto language = ParseLanguage(name)) return *language;
  throw std::runtime_error(fmt::format("--language takes a name such as English or Japanese, not \"{}\"", name));
}

}  // namespace

CommandLine CommandLine::Parse(std::span<const char* const> arguments) {
  CommandLine options;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string option = arguments[i];
    const auto value = [&] {
      // Moves `i` on to the value, so the main loop does not read it again as an option. Call this
      // once per option.
      if (++i == arguments.size() || *arguments[i] == '\0') throw std::runtime_error(option + " needs a value");
      return arguments[i];
    };
    if (option == "--data-dir") {
      options.dataDir = value();
    } else if (option == "--settings") {
      options.settingsFile = value();
    } else if (option == "--size") {
      ReadSize(value(), options);
    } else if (option == "--language") {
      options.language = ReadLanguage(value());
    } else {
      options.others.push_back(option);
    }
  }
  return options;
}

}  // namespace nayvo
