#pragma once

#include <fmt/core.h>

#include <string>

#include "engine/core/signal.h"

namespace nayvo {

/// Diagnostic lines, for the main thread. They are not counted as faults: see Errors for that.
class Log {
 public:
  enum class Level { Info, Warning, Error, Exception };

  /// While off, only exceptions reach the listeners and nothing is printed.
  static inline bool enabled = true;
  /// Never ended, as a fault counted while the statics are ended still reaches it.
  [[clang::no_destroy]] static inline constinit Signal<Level, const std::string&> written;

  static void Write(Level level, const std::string& text);

  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    if (enabled) Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    if (enabled) Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    if (enabled) Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
  }
};

}  // namespace nayvo
