/*
 * Pays the award and leads out of the win window. OnSure pays a multiple of it for a video and
 * leaves the window open; OnNext and OnBack pay the plain award and start Leave. Leave waits for
 * any outfit popup, and then opens a furniture popup or loads the home scene. The buttons share
 * isClick_, which a video holds while it runs and which leaving holds for good.
 */
#include "data/define.h"
#include "data/save/user_data.h"
#include "data/tables/furniture_template.h"
#include "data/tables/level_template.h"
#include "framework/ui/ui_handle.h"
#include "framework/voice.h"
#include "game/hub/api.h"
#include "game/hub/home/home.h"
#include "game/hub/hub_tools.h"
#include "game/hub/menu/furniture_view.h"
#include "game/hub/popups/express_view.h"
#include "game/hub/popups/skin_nulock_view.h"
#include "game/hub/popups/skin_show_view.h"
#include "game/hub/popups/tip_reward_view.h"
#include "game/hub/results/end_view.h"
#include "game/minigames/appointment/appointment.h"
#include "services/ads/ads_manager.h"
#include "services/tracking/dq.h"

namespace nayvo {
namespace {

/// Time for the coins to fly.
constexpr float kLeaveDelay = 2;
/// What a level's row says in place of a key to deliver whichever piece is next.
constexpr const char* kAnyPiece = "1";

/// The piece that a win of this level offers, or null.
const FurnitureTemplate* FurnitureOffer(const LevelTemplate& row) {
  if (row.furniture.empty()) return nullptr;
  const FurnitureData& room = UserData::Single().furniture();
  // A named piece that the room already has is replaced by one from RandomFurnitureId, just as "1"
  // is.
  const bool any = row.furniture == kAnyPiece || room.CheckHas(row.furniture);
  return FurnitureTemplate::Tem(any ? room.RandomFurnitureId(true, true) : row.furniture);
}

void GoHome(bool toMenu) {
  API::LoadSceneAnysc(API::Scene::HomeScene, [toMenu] {
    // Runs once the scene is loaded, so it captures the flag by value and nothing of the window.
    if (toMenu || Home::isAppointmentOpen > 0) return API::LoadHomeUi();
    UiHandle::OpenWindow<FurnitureView>(-1, {""});
  });
}

template <class Window>
bool IsOpen() {
  const Window* window = UiHandle::GetWindow<Window>();
  // A window that was found may still have been closed, so both tests are needed.
  return window && window->IsRunning();
}

}  // namespace

void EndView::OnSure() {
  // Only tested here. The lock is taken when the video starts, so the other buttons keep working
  // if none does.
  if (isClick_) return;
  using enum AdsManager::ERewardVideoType;
  const auto onStart = [this] {
    tween_.Pause();
    isClick_ = true;
  };
  AdsManager::ShowRewardedVideo(
      isYuhui_ ? Data_Result_Claim : Result_Claim, onStart, [this](bool rewarded) { OnVideoClosed(rewarded); }, this);
}

void EndView::OnVideoClosed(bool rewarded) {
  isClick_ = false;
  tween_.Pause();
  if (!rewarded) return;
  isReward_ = true;
  // With an award of 50 and the pointer on 3 this pays 150. The lock is open again, and the button
  // that then leaves adds the plain 50.
  Pay(award_ * awardScale_);
  After(0, Voice::PlayBgMusic);
  ShowClaimable(false);
}

void EndView::OnNext() {
  // Tests and takes the lock in one step. It stays taken until the next Init, so the plain award
  // is paid once however often either button is tapped.
  if (std::exchange(isClick_, true)) return;
  Dq::SendClickButton(Dq::ButtonID::End_Next);
  Dq::ins().GameStartTag(Dq::GameStartType::RESULT);
  Pay(award_);
  Start(Leave(false));
}

void EndView::OnBack() {
  if (std::exchange(isClick_, true)) return;
  Dq::SendClickButton(Dq::ButtonID::End_Back);
  Pay(award_);
  Start(Leave(true));
}

void EndView::Pay(int amount) {
  AddGold(amount);
  Dq::SendGetGoldDq(amount, isYuhui_ ? Dq::GetCoinFrom::APPOIENT : Dq::GetCoinFrom::END_VIEW);
  moneyEff_->SetActive(true);
}

bool EndView::IsOutfitOnOffer() const {
  return outfitProgress_.IsRunning() || IsOpen<SkinShowView>() || IsOpen<SkinNulockView>();
}

Routine EndView::Leave(bool isBack) {
  co_await Seconds(isReward_ ? 0 : kLeaveDelay);
  // Leaving would close the popup of an outfit whose progress has already been spent.
  while (IsOutfitOnOffer()) co_await NextFrame();
  if (isYuhui_) Appointment::Clear();
  Voice::PlayBgMusic();
  const FurnitureTemplate* piece = FurnitureOffer(RunningLevelRow());
  // The choice between next and back matters only here; with a piece on offer both lead to its
  // popup.
  if (!piece) co_return GoHome(isBack);
  Close();
  if (Define::addTipReward) {
    UiHandle::OpenWindow<TipRewardView>(-1, {piece->key});
  } else {
    UiHandle::OpenWindow<ExpressView>(-1, {piece->key});
  }
}

}  // namespace nayvo
