#pragma once

#include <string>

#include "engine/core/log.h"
#include "engine/scene/component.h"

namespace nayvo {

/// Sends every logged error and exception, signed, to the log service that the settings name. What cannot be sent is
/// dropped. The launch does not make it.
class ExceptionHandler : public Component {
 public:
  static inline Handle<ExceptionHandler> Instance;
  static void Init();

  bool IsHandler = true;
  bool IsQuitWhenException = false;

  void Handler(const std::string& logString, const std::string& stackTrace, Log::Level type);

 private:
  void OnCreated() override;
  void DoPost(const std::string& URL, std::string body, const std::string& sign, Action failed = {},
              Action succeeded = {});
};

}  // namespace nayvo
