#pragma once

#include "host/bridge/qz_native_actions.h"

namespace nayvo {

inline namespace TORVANE {

/// The bridge in use: it carries every request to three static methods of one class of the shell.
class QzNative_Android : public QzNative_Actions {
 public:
  static constexpr const char* kShellClass = "vk.utils.QzLibraryAndroidEngine";
  static constexpr const char* kVoidMethod = "android_callaction_void";
  static constexpr const char* kCallbackMethod = "android_callaction_void_callback";
  static constexpr const char* kStringMethod = "android_callaction_retstring";

  void SetTorvaneNativeAndroidVersion(int version) override;
  void OpenURL(const std::string& url, bool openInApp) override;
  void CallAction_Void(int action, const std::string& param = "") override;
  void CallAction_Void_Callback(int action, int callbackTag, const std::string& param,
                                CallbackDelegate callbackDelegate) override;
  std::string CallAction_Retstr(int action, const std::string& param = "") override;
};

}  // namespace TORVANE

}  // namespace nayvo
