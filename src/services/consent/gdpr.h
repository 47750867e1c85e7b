#pragma once

#include <string>

#include "engine/scene/object.h"

namespace nayvo {

class SwitchButton;
class Text;

/// The player's two consent choices, and the controller of the scene that asks for them on four pages: a greeting,
/// the reasons, the switches, and a warning before a refusal. Every way out of the scene launches the game.
class Gdpr : public Component {
 public:
  enum Page { kGreetingPage = 1, kReasonsPage, kSwitchesPage, kRefusalPage };

  /// The preferences that hold 1 for a refusal.
  static constexpr const char* kAnalyticsKey = "ANALYTICS";
  static constexpr const char* kAdvertisingKey = "ADVERTISING";

  /// The page that the scene opens at.
  static inline int pageNum = kGreetingPage;

  /// The consent flow applies to this player.
  static bool IsEu();
  /// The player has been through the pages.
  static bool IsUserChoose();
  /// Both choices are allowed.
  static bool ChartBoostHasCD() { return GetChoose(kAnalyticsKey) && GetChoose(kAdvertisingKey); }
  /// Analytics is allowed.
  static bool DQIsOpen() { return GetChoose(kAnalyticsKey); }
  static bool GetChoose(const std::string& key);
  /// The identifier to quote in a message to support.
  static std::string GetEmailDeviceUID();
  static bool IsSceneActive();

  // These open the scene, unless it is open already.
  static void ChangeToThis(int page);
  static void ShowOnAppLaunch();
  static void GameSettingButtonGoDGPR() { ChangeToThis(ChartBoostHasCD() ? kReasonsPage : kSwitchesPage); }

  static void StartGame();
  /// Also notes that the player has chosen.
  static void JustStartGame();

  void SaveChoose(bool post, bool allOpen) { SaveSetting(post, allOpen); }

 private:
  void Load(const Fields& fields) override;
  void OnFirstFrame() override;
  void OnPause(bool paused) override;
  void OnRemoved() override;

  void BindButtons(Object& page, void (Gdpr::*accept)(), void (Gdpr::*next)());
  void Show();
  void ShowPage(int page);
  void OpenThridPage();

  void FirstPageAccept();
  void FirstPageNext() { ShowPage(kReasonsPage); }
  void SecondPageAccept() { FirstPageAccept(); }
  void SecondPageNext() { OpenThridPage(); }
  void ThirdPageAccept();
  void ThirdPageNext();
  void FourthPageAccept() { OpenThridPage(); }
  void FourthPageNext();

  /// Stores the switches, after turning both on with `allOpen`. With `post` the shell is told too.
  void SaveSetting(bool post, bool allOpen);
  static void PostGDPRCallback();
  void Leave();
  void DoDQ();

  Handle<Object> bg;
  Handle<Object> firstPage;
  Handle<Object> secondPage;
  Handle<Object> thirdPage;
  Handle<Object> fourthPage;
  /// Analytics and advertising.
  Handle<SwitchButton> switchbutton1;
  Handle<SwitchButton> switchbutton2;
  Handle<Text> LineText;
  bool IsStart = false;
};

}  // namespace nayvo
