#pragma once

#include <vector>

#include "game/minigames/common/hud.h"

namespace nayvo {

class Button;
class Template;

/// The HUD of Shake: the swipe hint, the button that passes the bottle, and the drink that hits the screen.
class ShakeMainView : public Hud {
 public:
  static constexpr const char* kRulesLine = "20401";
  /// Where her bubble goes.
  static inline Vec3 AISpeakPos_V3{0};

  /// Shows one of her lines.
  static void Say(const char* textId, float seconds);

  void Init(const WindowArgs& args) override;

 private:
  void Load(const Fields& fields) override;
  void OnCreated() override;
  void OnFirstFrame() override;

  void MovedHandImageShowOrHide(bool shown) { clickImg->SetActive(shown); }
  void OnPlayerCanActionAndClickMouse();
  void OnGiveButtonClicked();
  void OnPlayerLoseAndDisableTheButton() { EndTurn(); }
  void OnInstanceEffict2(const Template& effect) { Splash(effect); }
  void OnInstanceEffict3(const Template& effect) { Splash(effect); }
  void EndTurn();
  void Splash(const Template& effect);

  Handle<Object> clickImg;
  Handle<Object> giveButton;
  Handle<Button> give_Btn;
  Handle<Object> levelTex;
  /// Kept to be wiped off, or they would play again when the window next opens.
  std::vector<Handle<Object>> splashes_;
};

}  // namespace nayvo
