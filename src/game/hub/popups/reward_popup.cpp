/*
 * Gives the reward popups a shared button lock, their offers and their way to the decorate screen.
 * The lock is isClick: Init opens it, BindChoice tests it at each tap, and PlayVideo and
 * GoDecorate set it.
 */
#include "game/hub/popups/reward_popup.h"

#include "framework/ui/ui_handle.h"
#include "game/hub/api.h"
#include "game/hub/hub_tools.h"
#include "game/hub/menu/furniture_view.h"

namespace nayvo {
namespace {

constexpr int kLastFreeType = 1;
constexpr float kDeclineDelay = 3;

}  // namespace

void RewardPopup::Init(const WindowArgs&) {
  isClick = false;
  API::CrossPause(*this);
}

void RewardPopup::Close() {
  BaseView::Close();
  API::CrossPlay(*this);
}

void RewardPopup::BindChoice(std::string_view child, Action choose) {
  BindClick(*this, child, [this, choose] {
    if (!isClick) choose();
  });
}

void RewardPopup::ShowOffer(int type) {
  // Type 1 and below are free; type 2 already costs a video.
  const bool isFree = type <= kLastFreeType;
  GetObject().Child("FreeGet").SetActive(isFree);
  if (!isFree) return ShowVideoOffer();
  for (const char* button : {"Sure", "noThanks"}) GetObject().Child(button).SetActive(false);
}

void RewardPopup::ShowVideoOffer() {
  GetObject().Child("Sure").SetActive(true);
  GetObject().Child("noThanks").SetActive(false);
  After(kDeclineDelay, [this] { GetObject().Child("noThanks").SetActive(true); });
}

void RewardPopup::PlayVideo(AdsManager::ERewardVideoType placement, Action grant) {
  const auto onClose = [this, grant](bool rewarded) {
    // Set before the grant: a paid video leaves the buttons locked, so no tap can grant again
    // before the popup goes.
    isClick = rewarded;
    if (rewarded) grant();
  };
  AdsManager::ShowRewardedVideo(placement, [this] { isClick = true; }, onClose, this);
}

void RewardPopup::GoDecorate(const std::string& furnitureKey, Action onArrival) {
  // The lock is set but not tested, so timers can call this as well as buttons.
  isClick = true;
  // The change of scene closes this popup.
  API::LoadSceneAnysc(API::Scene::HomeScene, [furnitureKey, onArrival] {
    if (onArrival) onArrival();
    UiHandle::OpenWindow<FurnitureView>(-1, {furnitureKey});
  });
}

}  // namespace nayvo
