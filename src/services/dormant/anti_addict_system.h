#pragma once

#include <string>

#include "engine/scene/component.h"

namespace nayvo {

/// The way to a channel's identity verification and account deletion. The launch does not make it.
/// A name and an identity number go to the shell and nowhere else.
class AntiAddictSystem : public Component {
 public:
  /// Where the shell sends the service's answers.
  static constexpr const char* kObjectName = "AntiAddictSystem";
  static constexpr const char* IsAuthenticationName = "IsAuthenticationName";

  static inline Handle<AntiAddictSystem> Inst;
  static void Create();

  /// The player has been verified.
  static bool IsAuthentication();
  /// The channel offers verification; and offers it to a player who still needs it.
  static bool IsOpenAuthentication();
  static bool IsOpenAuthenticationUiStartApp() { return !IsAuthentication() && IsOpenAuthentication(); }
  /// The player may delete the account.
  static bool IsOpenWriteOff();

  static void DoAuthentication(const std::string& name, const std::string& idNum, Action success, Action failed);
  /// Shows the service's own screen.
  static void OpenAuthentication();
  /// Once the service has deleted the account, everything saved is deleted too and the game quits.
  static void ClearData();

 private:
  void OnCreated() override;

  static void IdAuthSuccess();
  static void IdAuthFailed();
  static void ClearDataFinish();
  /// The service shows these notices itself.
  static void PlayRestricted() {}
  static void JuvenilesAntiAddictNotify() {}

  static inline Action DoAuthentication_Success;
  static inline Action DoAuthentication_Failed;
};

}  // namespace nayvo
