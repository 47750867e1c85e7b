/*
 * Carries requests to the shell through static calls, picking the method by whether an answer is
 * wanted at once, later or not at all.
 */
#include "host/bridge/qz_native_android.h"

#include "engine/io/call_bridge.h"
#include "engine/io/preferences.h"

namespace nayvo {

void QzNative_Android::SetTorvaneNativeAndroidVersion(int version) {
  // Another answer than "Y" leaves the stored flag as it was.
  if (CallAction_Retstr(NativeAction::SetNativeVersion, std::to_string(version)) == "Y") {
    Preferences::SetInt("IsNewTorvaneAndroidNativeVersion", 1);
  }
}

void QzNative_Android::OpenURL(const std::string& url, bool openInApp) {
  // The suffix asks for the page inside the app: "page" becomes "page|||1".
  CallAction_Void(NativeAction::OpenURL, openInApp ? url + "|||1" : url);
}

void QzNative_Android::CallAction_Void(int action, const std::string& param) {
  CallBridge::GetShell().CallStatic(kShellClass, kVoidMethod, {action, param});
}

void QzNative_Android::CallAction_Void_Callback(int action, int callbackTag, const std::string& param,
                                                CallbackDelegate callbackDelegate) {
  // Stored before the call, so it is in place however soon the answer comes. There is one slot,
  // and a later request replaces it.
  last_callback_delegate = std::move(callbackDelegate);
  CallBridge::GetShell().CallStatic(kShellClass, kCallbackMethod, {action, callbackTag, param});
}

std::string QzNative_Android::CallAction_Retstr(int action, const std::string& param) {
  return NativeAs<std::string>(CallBridge::GetShell().CallStatic(kShellClass, kStringMethod, {action, param}));
}

}  // namespace nayvo
