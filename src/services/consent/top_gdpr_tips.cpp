#include "services/consent/top_gdpr_tips.h"

#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/time/tween.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "services/consent/gdpr.h"
#include "services/consent/gdpr_init.h"
#include "services/consent/gdpr_template.h"

namespace nayvo {
namespace {

constexpr float kSlideTime = 1;

}  // namespace

void TopGdprTips::Create() {
  if (!GdprInit::GDPRChecked || !Gdpr::IsEu() || Gdpr::ChartBoostHasCD()) {
    ButtonShow = false;
    if (Inst) Inst->GetObject().Destroy();
  } else if (isshow) {
    ButtonShow = true;
  } else {
    Object& banner = Instantiate("GDPR");
    Scene::KeepAcrossLoads(banner);
    Inst = banner.Add<TopGdprTips>();
    isshow = true;
    banner.Require<Button>("bg").onClick.Add(Inst, OnTap);
  }
}

void TopGdprTips::Close() {
  RemoveOutGameLevelEnd();
  if (!Inst) return;
  Inst->GetObject().Destroy();
  isshow = false;
}

void TopGdprTips::OnFirstFrame() {
  GetObject().Require<Text>("bg/Text").text = GDPRTemplate::TextOf("@1023");
  auto& rect = GetObject().Require<RectTransform>("bg");
  const Vec2 above(0, rect.Size().y);
  rect.SetAnchoredPosition(above);
  Tweens::Value(rect, above, Vec2(0), kSlideTime, [&rect](Vec2 position) { rect.SetAnchoredPosition(position); });
}

void TopGdprTips::OnTap() {
  if (OutGameLevelEnd) OutGameLevelEnd();
  Close();
  Gdpr::ChangeToThis(Gdpr::kSwitchesPage);
}

}  // namespace nayvo
