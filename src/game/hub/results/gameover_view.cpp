/*
 * Ends a lost level with a 10 second countdown that reloads it. The retry button does the same
 * sooner, and a watched video skips the level by opening EndView. The countdown lives in tween_,
 * which is paused during the video and killed on each way out, as it would otherwise reload the
 * level later.
 */
#include "game/hub/results/gameover_view.h"

#include <cmath>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/common.h"
#include "framework/ui/ui_handle.h"
#include "framework/voice.h"
#include "game/hub/api.h"
#include "game/hub/hub_tools.h"
#include "game/hub/results/end_view.h"
#include "services/ads/ads_manager.h"
#include "services/tracking/dq.h"

namespace nayvo {
namespace {

constexpr float kCountdownSeconds = 10;
constexpr float kRetryDelay = 3;

}  // namespace

NAYVO_COMPONENT(GameoverView);

void GameoverView::OnCreated() {
  BindClick(*this, "Sure", [this] { OnSure(); });
  retry_ = BindClick(*this, "Retry", [this] { OnRetry(); });
}

void GameoverView::Init(const WindowArgs& args) {
  Common::PlaySoundEffect("SFX:fail");
  Voice::PauseBackMusic();
  Dq::ins().SeneGameEndDq(Dq::GameEndType::FAILED, false, LabelAt(args, 0), LabelAt(args, 1));

  ShowTimeLeft(kCountdownSeconds);
  // A countdown left from an earlier opening would still run to its end and reload.
  tween_.Kill();
  // Ten units in ten seconds at an even pace, so the tween's value is the number of seconds left.
  tween_ = Tweens::Value(this, kCountdownSeconds, 0.f, kCountdownSeconds, [this](float left) { ShowTimeLeft(left); })
               .SetEase(Ease::Linear)
               .OnComplete([this] {
                 AdsManager::ShowInterstitial(AdsManager::EInterstitialType::Failed_AutoRetry);
                 Reload();
               });
  isClick_ = false;
  retry_->SetActive(false);
  After(kRetryDelay, [this] { retry_->SetActive(true); });
}

void GameoverView::ShowTimeLeft(float seconds) {
  // Rounded up, so 9.2 seconds left read as 10 with the ring at 0.92, and 0 appears only at the
  // very end.
  GetObject().Require<Text>("Time/Text").text = std::to_string(static_cast<int>(std::ceil(seconds)));
  GetObject().Require<Image>("Time/value").fillAmount = seconds / kCountdownSeconds;
}

void GameoverView::OnRetry() {
  if (std::exchange(isClick_, true)) return;
  Dq::SendClickButton(Dq::ButtonID::Failed_Retry);
  AdsManager::ShowInterstitial(AdsManager::EInterstitialType::Failed_Retry);
  Reload();
}

void GameoverView::Reload() {
  tween_.Kill();
  Dq::ins().GameStartTag(Dq::GameStartType::GAMEOVER);
  Voice::PlayBgMusic();
  API::LoadNextLevel(UiHandle::CloseWindow<GameoverView>);
}

void GameoverView::OnSure() {
  if (isClick_) return;
  Dq::SendClickButton(Dq::ButtonID::Failed_Skip);
  const auto onStart = [this] {
    isClick_ = true;
    tween_.Pause();
  };
  AdsManager::ShowRewardedVideo(
      AdsManager::ERewardVideoType::SKIP, onStart, [this](bool rewarded) { OnVideoClosed(rewarded); }, this);
}

void GameoverView::OnVideoClosed(bool rewarded) {
  isClick_ = false;
  // Goes on from where it was paused: with 6.4 seconds left before the video, 6.4 are left after
  // it.
  if (!rewarded) return tween_.Play();
  tween_.Kill();
  // Comes before EndView opens, because its Init asks for an interstitial at once.
  AdsManager::ResetInterstitialTimer();
  // Three arguments mark the level as skipped: EndView moves the level on but sends no report of a
  // win, as Init here has already reported the loss.
  UiHandle::OpenWindow<EndView>(-1, {"", "", ""});
  Close();
}

}  // namespace nayvo
