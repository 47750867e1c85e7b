/*
 * Ties a scene's duties to its component hooks: the banner check starts at creation, the back key
 * is read in each late frame, and removal stops the effects.
 */
#include "framework/p_base.h"

#include "engine/app/input.h"
#include "framework/common.h"
#include "host/bridge/native_action.h"
#include "host/bridge/qz_native.h"
#include "host/sound/vk_sound_2d.h"
#include "services/ads/ads_manager.h"

namespace nayvo {
namespace {

constexpr float kBannerCheckSeconds = 2;

}  // namespace

NAYVO_COMPONENT(PBase);

void PBase::SuperAwake() {
  // An override that does not call this one gets no banner check.
  if (!Common::IsAdsRemoved()) Repeat(0, kBannerCheckSeconds, [this] { OnBannerShow(); });
}

void PBase::SuperDestroy() { VkSound2D::StopAllEffect(true); }

void PBase::OnBannerShow() {
  // Clearing the static IsShowBanner stops further requests in every scene, but does not hide a
  // banner that is up.
  if (!QzNative::Instance().IsBannerVisible() && IsShowBanner) AdsManager::ShowBanner();
}

void PBase::OnLateFrame() {
  if (Input::WasReleased(Key::Escape)) QzNative::Instance().CallAction_Void(NativeAction::BackKey);
}

}  // namespace nayvo
