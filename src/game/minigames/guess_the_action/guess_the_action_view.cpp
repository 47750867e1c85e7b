/*
 * Turns a tap on one of two or four answers into the result of the level. Creation wires the
 * buttons and fits them to the screen. Init starts the game and lays its answers out at zero size,
 * and the Show_Select_Item message makes them grow. A tap goes through Select, which lets one
 * answer pass until the next Init, to Conclude, which has the girl react and then shows the win or
 * the loss.
 */
#include "game/minigames/guess_the_action/guess_the_action_view.h"

#include "engine/core/text.h"
#include "engine/scene/motion.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/common.h"
#include "framework/ui/event_handle.h"
#include "framework/ui/ui_handle.h"
#include "game/minigames/guess_the_action/guess_the_action.h"

namespace nayvo {
namespace {

/// The shape of the screen that the buttons were drawn for.
constexpr float kDesignAspect = 0.5625f;
/// Each button hangs by its inner corner from the point where they meet.
constexpr std::array<float, 4> kButtonX{2, -2, 2, 2};
constexpr float kFourButtonsY = -506;
constexpr float kTwoButtonsY = -650;
constexpr float kReactionTime = 2;

}  // namespace

NAYVO_COMPONENT(GuessTheActionView);

void GuessTheActionView::OnCreated() {
  beginTalkPos = GetObject().Child("Answer2").LocalPosition();
  talkPos = GetObject().Child("Answer").LocalPosition();
  EventHandle::Add<EventHandle::Click>(ButtonAt(0), [this] { LeftTopBtnClick(); });
  EventHandle::Add<EventHandle::Click>(ButtonAt(1), [this] { RightTopBtnClick(); });
  EventHandle::Add<EventHandle::Click>(ButtonAt(2), [this] { LeftBottomBtnClick(); });
  EventHandle::Add<EventHandle::Click>(ButtonAt(3), [this] { RightBottomBtnClick(); });
  MsgHandle::Instance().Add(Msg::Show_Select_Item, this, &GuessTheActionView::ShowSelectBtnItems);

  const Vec2 screen = RectTransform::AreaOf(GetObject()).Size();
  // A narrow screen shrinks the buttons: 1080 by 2400 gives 0.45 / 0.5625 = 0.8. A wider one, such
  // as 3:4 with 1.33, is held at 1.
  const float shrink = std::min(1.f, screen.x / screen.y / kDesignAspect);
  for (size_t i = 0; i < kButtonNames.size(); ++i) {
    auto& rect = ButtonAt(i).Require<RectTransform>();
    rect.SetSize(rect.Size() * shrink);
  }
}

void GuessTheActionView::Init(const WindowArgs&) {
  guessTheAction = Playing<GuessTheAction>();
  currentSelectIndex = 0;
  isSelectRight = isClicked = false;
  // A result that is still due belongs to the last map.
  StopRoutines();
  WriteLevelLabel("LevelTex");
  guessTheAction->Init();
  // Mime() dereferences a pointer that is null until play has started, so it is read after the
  // game's Init.
  rightSelectIndex = guessTheAction->Mime().rightIndex;
  LayOut(Split(guessTheAction->Mime().selectItems, "|"));
}

void GuessTheActionView::LayOut(const std::vector<std::string>& textIds) {
  // Any count but four shows the first two buttons, so a mime needs at least two answers; at()
  // throws on fewer.
  const bool four = textIds.size() == kButtonNames.size();
  for (size_t i = 0; i < kButtonNames.size(); ++i) {
    Object& button = ButtonAt(i);
    button.SetActive(four || i < 2);
    if (!button.IsActive()) continue;
    // A growth left from the last layout would go on changing the scale that is set to zero below.
    Tweens::KillAll(&button);
    button.SetLocalPosition({kButtonX[i], four ? kFourButtonsY : kTwoButtonsY, 0});
    button.SetLocalScale(Vec3(0));
    button.Require<Text>("Text").text = Common::GetString(textIds.at(i));
    for (const char* mark : {"CheckRightIcon", "CheckFailIcon", "SelectGo"}) button.Child(mark).SetActive(false);
  }
}

void GuessTheActionView::ShowSelectBtnItems() {
  for (size_t i = 0; i < kButtonNames.size(); ++i) {
    if (ButtonAt(i).IsActive()) Motion::Scale(ButtonAt(i), Vec3(1), 0.5f);
  }
}

void GuessTheActionView::Select(int index) {
  // Without a game the tap is not counted. Otherwise the first tap sets isClicked, and later ones
  // end here until Init clears it.
  if (!guessTheAction || std::exchange(isClicked, true)) return;
  currentSelectIndex = index;
  isSelectRight = index == rightSelectIndex;
  ButtonAt(index).Child("SelectGo").SetActive(true);
  ButtonAt(index).Child(isSelectRight ? "CheckRightIcon" : "CheckFailIcon").SetActive(true);
  Start(Conclude());
}

Routine GuessTheActionView::Conclude() {
  isSelectRight ? guessTheAction->PlaySuccessAniAndTalk() : guessTheAction->PlayFailAniAndTalk();
  co_await Seconds(kReactionTime);
  if (!guessTheAction) co_return;
  UiHandle::CloseAllWindows();
  // The result takes the answer counted from 1: the third button, index 2, is sent as 3.
  const WindowArgs choice{currentSelectIndex + 1};
  isSelectRight ? ShowWin(choice) : ShowLoss(choice);
}

}  // namespace nayvo
