#pragma once

#include <string>

namespace nayvo {

class UserData;

/// Where the game reports what the player does. Each report becomes a tracking event; the numbers of the
/// enumerations travel in those events. The report of a passed level also unlocks the next one.
class Dq {
 public:
  enum class GameStartType { HOME = 1, RESULT, GAMEOVER, FURNITURE, APPOINTMENT };
  enum class GameEndType { FAILED, SUCC, GDPR };
  enum class DatingEnd { happy = 1, unHappy, end };
  enum class ButtonID {
    Skin = 1,
    Furnitu,
    End_Next,
    End_Back,
    Failed_Retry,
    Failed_Skip,
    Furnitu_Start,
    Furnitu_Back,
    Appoin_Back,
    Appoin_Next
  };
  enum class ItemType { Skin = 1, Furnitu };
  enum class ItemFrom {
    END_RV = 1,
    Skin_money,
    Skin_rv,
    Express_rv,
    Furnitu_money,
    Furnitu_rv,
    Skin_free,
    Furnitu_free,
    TipAward_rv
  };
  enum class AniAction { play, end };
  enum class AnimationType { LevelStart = 1, LevelEnd = 2, Appolit_1 = 5, Appolit_2 = 6 };
  enum class Popup { Skin = 1, Expro, TipReward };
  enum class PopupAction { Open, Vedio, Vedio_award, Close, Free };
  enum class NativeType { show = 1 };
  enum class GetCoinFrom { END_VIEW = 1, APPOIENT, TIP_REWARD };
  enum class UseCoinFrom { BUY_SKIN = 1, BUY_FURNITURE };

  static Dq& ins();

  /// How the next level is entered. The screen that starts a level sets it first.
  GameStartType currType{};
  void GameStartTag(GameStartType type) { currType = type; }

  void SendGameStartDq();
  /// With `isPass` this also raises the highest unlocked level and the count of passed levels.
  void SeneGameEndDq(GameEndType endType, bool isPass, const std::string& a1 = "", const std::string& a2 = "");

  void SendDatingStart(int id);
  void SendDatingEnd(DatingEnd type);

  /// Ends a running date step and a running level before the player leaves for the consent scene.
  static void GdprJump();

  static void SendClickButton(ButtonID button);
  /// `id` is an outfit id in decimal or a furniture key.
  static void SendGetItem(ItemType type, const std::string& id, ItemFrom from);
  static void SendAnimation(AniAction action, AnimationType type);
  static void SendPopup(Popup type, PopupAction action, int skinId = 0);
  static void SendGetGoldDq(int amount, GetCoinFrom from);
  static void SendUseGoldDq(int amount, UseCoinFrom from, const std::string& id);

  /// The tracking service has no events for these moments.
  static void SendChooseStart(int) {}
  static void SendChooseEnd(int, int, int) {}
  static void SendCrossAdsDQ(int /*position*/, int /*state*/) {}
  static void SendNativeDQ(NativeType) {}
  static void SendGetSkinDq(const std::string&) {}

  /// Keeps time spent in the background out of the screen times and of a running date step.
  void OnPauseChanged(bool paused);

  /// Notes the install date on the first call ever, and later marks a return on day 1, 3, 7 or 14.
  static void LoginTimeToInstall();
  static void SetInstallDate();
  static void SetSendLoginLog(const std::string& key);
  static bool IsSendLoginLog(const std::string& key);

 private:
  Dq();

  UserData& ud;
  bool isOnGame = false;
  /// A date step is running: number `indexer` of date `datId`, begun at `dataTIME`.
  bool isData = false;
  int datId = 0;
  int indexer = 0;
  double dataTIME = 0;
  double startPauseTime;
};

}  // namespace nayvo
