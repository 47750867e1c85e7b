#include "services/consent/gdpr_init.h"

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
    if (!IsUpdate) Gdpr::StartGame();
    return;
  }
  GDPRChecked = true;
  IsUpdate = false;
  GetObject().Destroy();
  if (status == GDPRConsentStatus::NO_USER_CONSENT) return Gdpr::ShowOnAppLaunch();
  Preferences::SetInt(kCheckedKey, 1);
  Preferences::Save();
  Gdpr::StartGame();
}

}  // namespace nayvo
