#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/json.h"
#include "engine/scene/component.h"

namespace nayvo {

/// The client of the referral-reward service: a guest account, its binding to the player's WeChat, missions, and
/// withdrawals. Each request ends in one of its two callbacks, and nothing is retried. The launch does not make it.
class FissionSystem : public Component {
 public:
  enum class FaildReason {
    NetworkNotReachable,
    SendError,
    ErrorResponseCode,
    ServerError,
    ServerError_WrongTime,
    NotInit
  };
  /// Takes the reply's data, which is JSON null when there is none.
  using Success = std::function<void(const Json& data)>;
  using Failed = std::function<void(FaildReason)>;

  /// Where the shell sends the result of the WeChat login.
  static constexpr const char* kObjectName = "FissionSystem";
  static constexpr const char* USERIDNAME = "FissionSystem_uid";
  static constexpr const char* BINDWECHAT = "BINDWECHAT";

  /// Set in the component's first frame. Until then every request fails with `NotInit`.
  static inline Handle<FissionSystem> Inst;
  static void Create();

  static void GuestRegister(Success success, Failed failed);
  /// Loads the saved user, or registers one. The requests below need it to have run.
  static void GetUserInfo(Success success, Failed failed);

  static void BindWechat(Success success, Failed failed);
  static void GetLadderInfo(Success success, Failed failed);
  static void GetLadderPercent(Success success, Failed failed);
  static void SubmitLadderPercent(const std::string& packet_id, Success success, Failed failed);
  static void GetStimulateInfo(Success success, Failed failed);
  static void SubmitStimulate(const std::string& mission_id, Success success, Failed failed);
  static void GetRedPacketInfo(Success success, Failed failed);
  /// Without the WeChat binding, a withdrawal starts the login and waits for that. A later one replaces it.
  static void LadderWithdraw(const std::string& packet_id, Success success, Failed failed);
  static void RedPacketWithdraw(const std::string& mission_id, Success success, Failed failed);

  static bool IsBindWechat();
  /// The shell's answer to the login: a JSON object with "appid" and "code".
  static void WeChatAuthCallback(const std::string& json);

  static std::string GetPackageName();
  static std::string GetVersionCode() { return "1120"; }
  static int GetMaxPassLevel() { return 0; }
  static std::string GetGameName() { return ""; }

 private:
  /// Sorted by key, as the signature needs them.
  using Parameters = std::map<std::string, std::string>;
  using Withdrawal = void (*)(const std::string&, Success, Failed);

  void OnCreated() override;
  void OnFirstFrame() override;

  static void SendGet(const std::string& path, Parameters parameters, Success success, Failed failed);
  static void SendAsUser(const std::string& path, Parameters parameters, Success success, Failed failed);
  static Routine Get(std::string address, Success success, Failed failed);
  static void RegisterCallBack(const Json& data, const Success& GetUserInfoCallBack, const Failed& failed);
  static void BindWechatCallBack(const Json& data);
  /// True when the withdrawal has to wait for the binding.
  static bool AwaitBinding(Withdrawal withdrawal, const std::string& id, const Success& success, const Failed& failed);

  static inline std::string userID;
  /// From the last WeChat login.
  static inline std::string app_id;
  static inline std::string bind_code;
  /// The withdrawal that waits for the binding.
  static inline Withdrawal BindWechatDoSomeThing = nullptr;
  static inline std::string BindWechatCallBack_id;
  static inline Success BindWechatCallBack_Success;
  static inline Failed BindWechatCallBack_Failed;
};

}  // namespace nayvo
