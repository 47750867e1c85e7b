#pragma once

#include "host/bridge/qz_native_unconnected.h"

namespace nayvo {

inline namespace TORVANE {

/// The bridge for a web page. This build never makes it.
class QzNative_H5 : public QzNative_Unconnected {
 public:
  /// What the page says it runs in, in lower case.
  static inline std::string WebGL_Platform = "browser";

  QzNative_H5();

  void CallAction_Void_Callback(int action, int callbackTag, const std::string& param,
                                CallbackDelegate callbackDelegate) override;
  /// Throws: a page has no banner system.
  void StartBanner() override;
  void ShowBanner(const std::string& adsId, char adSize, int x, int y) override;
  std::string GetChannelName() override;
  /// A random GUID, made once and kept with the preferences.
  std::string GetDeviceUID() override;

  // A page has none of these.
  void ShowMessageBox(const std::string&) override {}
  void FirstTimeRating(const std::string&, const std::string&, const std::string&) override {}
  void AddLocalNotification(const std::string&, double, bool, const std::string&) override {}
  void SetGDPRAdsConsent(bool) override {}
  void PlayUIImpactFeedback(int) override {}
  GDPRConsentStatus GetGDPRAdsConsent() override { return QzNative::GetGDPRAdsConsent(); }
  std::string GetHalvexBIStyleDeviceType() override { return ""; }
  std::string GetDeviceOSFullname() override { return ""; }

 protected:
  /// For a transport to the page. The base's fallback is left alone.
  CallbackDelegate last_callback_delegate;
  bool s_adIsVisible = false;
};

}  // namespace TORVANE

}  // namespace nayvo
