/*
 * Keeps one flag and draws it: a click on any of the three buttons flips it, tells the listener
 * and moves the knob.
 */
#include "framework/widgets/switch_button.h"

#include "engine/scene/fields.h"

namespace nayvo {

NAYVO_COMPONENT(SwitchButton);

void SwitchButton::Load(const Fields& fields) {
  fields.Read("openbg", openbg_);
  fields.Read("closebg", closebg_);
  fields.Read("dot", dot_);
  fields.Read("Ison", ison_);
}

void SwitchButton::OnFirstFrame() {
  Show();
  for (Button* button : {&dot_->GetObject().Require<Button>(), &*openbg_, &*closebg_}) {
    button->onClick.Add(this, [this] { Click(); });
  }
}

void SwitchButton::SetIson(bool ison) {
  ison_ = ison;
  Show();
}

void SwitchButton::Click() {
  ison_ = !ison_;
  // The flag is flipped already, so a listener that calls Ison gets the new state, while the knob
  // still shows the old one.
  if (OnChange) OnChange(ison_);
  Show();
}

void SwitchButton::Show() {
  openbg_->GetObject().SetActive(ison_);
  dot_->SetAnchoredPosition({ison_ ? openPos : closePos, dot_->AnchoredPosition().y});
}

}  // namespace nayvo
