/*
 * Hooks the click sound to the Button or Toggle on its object on the first frame, and offers the
 * same sound to other code through PlayClick.
 */
#include "framework/widgets/button_sound_effect.h"

#include "engine/scene/fields.h"
#include "engine/ui/controls/toggle.h"
#include "framework/common.h"
#include "framework/voice.h"

namespace nayvo {

NAYVO_COMPONENT(ButtonSoundEffect);

void ButtonSoundEffect::PlayClick() {
  if (Voice::GetVoice()) Common::PlaySoundEffect("Common:button");
}

void ButtonSoundEffect::Load(const Fields& fields) {
  fields.Read("uiType", uiType, {"Button", "Toggle"});
  fields.Read("MusicType", MusicType, {"Nomal"});
}

void ButtonSoundEffect::OnFirstFrame() {
  if (uiType == UiType::Button) {
    GetObject().Require<Button>().onClick.Add(this, PlayClick);
    return;
  }
  // Switching between grouped toggles changes two of them; sounding only for the one that goes on
  // gives a single click.
  GetObject().Require<Toggle>().onValueChanged.Add(this, [](bool isOn) {
    if (isOn) PlayClick();
  });
}

}  // namespace nayvo
