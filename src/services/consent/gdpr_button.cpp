#include "services/consent/gdpr_button.h"

#include "services/consent/gdpr.h"
#include "services/consent/top_gdpr_tips.h"

namespace nayvo {

NAYVO_COMPONENT(GDPRButton);

void GDPRButton::OnFirstFrame() {
  img = GetObject().Require<Image>();
  button_ = GetObject().Require<Button>();
  button_->onClick.Add(this, [this] {
    tapped_ = true;
    TopGdprTips::isshow = false;
    Gdpr::ChangeToThis(Gdpr::kRefusalPage);
  });
  OnFrame();
}

void GDPRButton::OnFrame() {
  img->SetEnabled(TopGdprTips::ButtonShow);
  button_->SetEnabled(TopGdprTips::ButtonShow);
  button_->interactable = !tapped_;
}

}  // namespace nayvo
