#pragma once

#include "engine/scene/component.h"

namespace nayvo {

/// Plays the click sound when the Button on its object is clicked, or the Toggle on it is turned on.
class ButtonSoundEffect : public Component {
 public:
  enum class UiType { Button, Toggle };
  enum class ButtonType { Nomal };

  UiType uiType = UiType::Button;
  ButtonType MusicType = ButtonType::Nomal;

  /// Only while the sound effects are on.
  static void PlayClick();

 private:
  void Load(const Fields& fields) override;
  void OnFirstFrame() override;
};

}  // namespace nayvo
