#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace nayvo {

/// What the engine and the game throw. The frame loop catches it, counts it and plays on.
class Error : public std::runtime_error {
 public:
  template <class... Args>
  explicit Error(fmt::format_string<Args...> format, Args&&... args)
      : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

/// The tally of faults that were survived. It ignores the log switch; tests and playtests fail on it.
class Errors {
 public:
  /// Counts a fault and prints it to standard error.
  static void Report(const std::string& text);
  static int Count();
  /// Hands over the texts of the first faults and starts the tally again.
  static std::vector<std::string> Take();
};

/// Runs a callback so that an exception from it is counted instead of ending the frame.
template <class Callback>
void Guarded(Callback&& callback) {
  try {
    callback();
  } catch (const std::exception& error) {
    Errors::Report(error.what());
  }
}

}  // namespace nayvo
