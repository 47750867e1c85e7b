#include "services/consent/gdpr_init.h"

#include "engine/core/log.h"
#include "engine/io/preferences.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "host/bridge/qz_native.h"
#include "services/consent/gdpr.h"

namespace nayvo {
namespace {

/// The shell has once reported consent.
constexpr const char* kCheckedKey = "IsCheaked";
constexpr float kProbeInterval = 0.5f;
constexpr int kMostUnansweredProbes = 2;

}  // namespace

void GdprInit::Create() {
  if (Preferences::GetInt(kCheckedKey) == 0) {
    Object::Create("DGPRInti").Add<GdprInit>();
    return;
  }
  GDPRChecked = true;
  const bool settled = !Gdpr::IsEu() || (Gdpr::ChartBoostHasCD() && Gdpr::IsUserChoose());
  settled ? Gdpr::StartGame() : Gdpr::ShowOnAppLaunch();
}

void GdprInit::OnFirstFrame() {
  Inst = this;
  Scene::KeepAcrossLoads(GetObject());
  Probe();
}

void GdprInit::OnFrame() {
  if (!IsUpdate) return;
  time += Clock::UnscaledDelta();
  if (time < kProbeInterval) return;
  time -= kProbeInterval;
  Probe();
}

void GdprInit::Probe() {
  const GDPRConsentStatus status = QzNative::Instance().GetGDPRAdsConsent();
  if (status == GDPRConsentStatus::SDK_NOT_INITIALIZED) {
    IsUpdate = ++FirstFaildNum < kMostUnansweredProbes;
    Log::Info("--------------GDPR检测失败:{}", FirstFaildNum);
    if (!IsUpdate) Gdpr::StartGame();
    return;
  }
  const bool refused = status == GDPRConsentStatus::NO_USER_CONSENT;
  Log::Info("--------------GDPR检测成功:{}", refused ? "NO_USER_CONSENT" : "HAS_USER_CONSENT");
  GDPRChecked = true;
  IsUpdate = false;
  GetObject().Destroy();
  if (refused) return Gdpr::ShowOnAppLaunch();
  Preferences::SetInt(kCheckedKey, 1);
  Preferences::Save();
  Gdpr::StartGame();
}

}  // namespace nayvo
