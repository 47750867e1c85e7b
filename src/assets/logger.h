#pragma once

#include <string>
#include <vector>

#include "engine/core/log.h"

namespace nayvo {

enum class ErrorCode { None, HttpOrNetworkError, NotFound, ManifestNull, ExceptionError, NotDefined, NotInitialized };

/// The bundle system's log. It keeps the last error code, and one that is kept stops the manager becoming ready.
class Logger {
 public:
  struct ErrorInfo {
    nayvo::ErrorCode code;
    std::string msg;
  };

  static inline nayvo::ErrorCode ErrorCode = nayvo::ErrorCode::None;
  /// Filled only while the log is switched on.
  static inline std::vector<ErrorInfo> ErrorInfos;

  static void LogError(nayvo::ErrorCode code, const std::string& msg) {
    if (code != nayvo::ErrorCode::None && code != nayvo::ErrorCode::NotDefined) ErrorCode = code;
    nayvo::Log::Error("{}", msg);
    if (nayvo::Log::enabled) ErrorInfos.push_back({code, msg});
  }

  template <class... Args>
  static void LogError(fmt::format_string<Args...> msg, Args&&... args) {
    LogError(nayvo::ErrorCode::NotDefined, fmt::format(msg, std::forward<Args>(args)...));
  }
  template <class... Args>
  static void LogWarning(fmt::format_string<Args...> msg, Args&&... args) {
    nayvo::Log::Warning(msg, std::forward<Args>(args)...);
  }
  template <class... Args>
  static void Log(fmt::format_string<Args...> msg, Args&&... args) {
    nayvo::Log::Info(msg, std::forward<Args>(args)...);
  }
};

}  // namespace nayvo
