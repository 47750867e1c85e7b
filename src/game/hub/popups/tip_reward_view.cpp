/*
 * Shows a pot of gold kept in the user data and pays it out for a video. Init raises the pot and
 * shows it, OnSure plays the video, and Pay hands over the gold and leaves after a short show.
 * Declining leaves at once, and both ways end at the decorate screen without a piece to place.
 */
#include "game/hub/popups/tip_reward_view.h"

#include "data/save/user_data.h"
#include "engine/scene/motion.h"
#include "engine/ui/text.h"
#include "game/hub/counters/counter_view.h"
#include "game/hub/hub_tools.h"
#include "services/tracking/dq.h"

namespace nayvo {
namespace {

constexpr int kTipPerOpening = 500;
constexpr float kTurnSeconds = 3;
constexpr float kShrinkSeconds = 1.5f;

void Report(Dq::PopupAction action) { Dq::SendPopup(Dq::Popup::TipReward, action); }

}  // namespace

NAYVO_COMPONENT(TipRewardView);

void TipRewardView::OnCreated() {
  BindChoice("Sure", [this] { OnSure(); });
  BindChoice("noThanks", [this] { Leave(); });
  // Linear easing keeps the speed even where one turn runs into the next, and -1 repeats it
  // without end.
  Motion::RotateLocal(GetObject().Child("box"), {0, 360, 0}, kTurnSeconds, Motion::Turn::Full)
      .SetEase(Ease::Linear)
      .SetLoops(-1);
}

void TipRewardView::Init(const WindowArgs& args) {
  RewardPopup::Init(args);
  // Undoes what a payout leaves behind: Pay shows the coins and shrinks the box to nothing.
  GetObject().Child("ef_money").SetActive(false);
  GetObject().Child("box").SetLocalScale(Vec3(1));
  CounterView::OpenBoth(*this);
  UserData& user = UserData::Single();
  // The pot grows whether or not it is then claimed: with 1000 saved, this opening stores 1500 and
  // shows "$ 1500".
  user.SetTipReward(user.tipReward() + kTipPerOpening);
  ShowVideoOffer();
  Report(Dq::PopupAction::Open);
  GetObject().Require<Text>("Gold").text = fmt::format("$ {}", user.tipReward());
}

void TipRewardView::OnSure() {
  Report(Dq::PopupAction::Vedio);
  PlayVideo(AdsManager::ERewardVideoType::Tip_Reward, [this] {
    Pay();
    Report(Dq::PopupAction::Vedio_award);
  });
}

void TipRewardView::Pay() {
  const int pot = UserData::Single().tipReward();
  AddFavor(kFurnitureFavor);
  AddGold(pot);
  Dq::SendGetGoldDq(pot, Dq::GetCoinFrom::TIP_REWARD);

  // After a short video the decline button is still due.
  StopRoutines();
  for (const char* button : {"Sure", "noThanks"}) GetObject().Child(button).SetActive(false);
  GetObject().Child("ef_money").SetActive(true);
  Motion::Scale(GetObject().Child("box"), Vec3(0), kShrinkSeconds);
  // Started after StopRoutines, which would cancel it too. Its 2 seconds leave room for the 1.5
  // that the box takes to shrink.
  After(kAnnounceSeconds, [this] { Leave(); });
}

void TipRewardView::Leave() {
  GoDecorate("", [] { Report(Dq::PopupAction::Close); });
}

}  // namespace nayvo
