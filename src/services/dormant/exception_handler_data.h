#pragma once

#include <string>

#include "engine/core/log.h"

namespace nayvo {

/// The record that the log service takes.
class ExceptionHandlerData {
 public:
  /// The JSON text for one error or exception, with a description of the device and the app.
  static std::string Packages(Log::Level type, const std::string& message, const std::string& stackTrace);
};

}  // namespace nayvo
