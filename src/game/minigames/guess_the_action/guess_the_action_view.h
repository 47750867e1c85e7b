#pragma once

#include "game/minigames/common/hud.h"

namespace nayvo {

class GuessTheAction;

/// The HUD of GuessTheAction: two or four answers, of which the player taps one.
class GuessTheActionView : public Hud {
 public:
  /// The buttons, in the order of a mime's answers.
  static constexpr std::array kButtonNames{"LeftTopBtn", "RightTopBtn", "leftBottomBtn", "RightBottomBtn"};

  /// Where her lines appear.
  static inline Vec3 beginTalkPos{0};
  static inline Vec3 talkPos{0};

  void Init(const WindowArgs& args) override;

 private:
  void OnCreated() override;
  void LayOut(const std::vector<std::string>& textIds);
  void ShowSelectBtnItems();

  void LeftTopBtnClick() { Select(0); }
  void RightTopBtnClick() { Select(1); }
  void LeftBottomBtnClick() { Select(2); }
  void RightBottomBtnClick() { Select(3); }
  void Select(int index);
  Routine Conclude();

  Object& ButtonAt(size_t index) const { return GetObject().Child("Buttons").Child(kButtonNames.at(index)); }

  Handle<GuessTheAction> guessTheAction;
  int rightSelectIndex = 0;
  int currentSelectIndex = 0;
  bool isSelectRight = false;
  bool isClicked = false;
};

}  // namespace nayvo
