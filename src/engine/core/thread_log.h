#pragma once

#include <string>

#include "engine/core/log.h"

namespace nayvo {

/// The way to the log from any thread: its lines wait for the next frame.
class ThreadLog {
 public:
  static void Info(std::string text) { Post(Log::Level::Info, std::move(text)); }
  static void Error(std::string text) { Post(Log::Level::Error, std::move(text)); }

  /// The frame loop calls it.
  static void Flush();

 private:
  static void Post(Log::Level level, std::string text);
};

}  // namespace nayvo
