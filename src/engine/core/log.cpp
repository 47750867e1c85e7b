#include "engine/core/log.h"

#include <cstdio>

namespace nayvo {

void Log::Write(Level level, const std::string& text) {
  if (level != Level::Exception) {
    if (!enabled) return;
    fmt::print(stderr, "{}\n", text);
  }
  // A listener that logs or fails must not hear itself.
  static bool telling = false;
  if (telling) return;
  telling = true;
  written.Emit(level, text);
  telling = false;
}

}  // namespace nayvo
