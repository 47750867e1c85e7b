#pragma once

#include "engine/io/folders.h"
#include "host/bridge/qz_native_unconnected.h"
#include "host/files/file_helper.h"

namespace nayvo {

inline namespace TORVANE {

/// The bridge for an iOS shell. This build has no such shell and never makes it.
class QzNative_IOS : public QzNative_Unconnected {
 public:
  void CallAction_Void_Callback(int, int, const std::string&, CallbackDelegate callbackDelegate) override {
    last_callback_delegate = std::move(callbackDelegate);
  }

  std::string GetChannelName() override { return "APP_STORE"; }

  /// A sound that is not beside the app's data folder is left out.
  void AddLocalNotification(const std::string& notifiText, double waitSecond, bool clearAllNotifi,
                            const std::string& soundFileName) override {
    const bool packaged = FileHelper::GetFileSize(Folders::App() + "/../" + soundFileName) > 0;
    QzNative_Actions::AddLocalNotification(notifiText, waitSecond, clearAllNotifi, packaged ? soundFileName : "");
  }
};

}  // namespace TORVANE

}  // namespace nayvo
