#pragma once

#include "engine/scene/component.h"

namespace nayvo {

/// The ear: sources with a roll-off fade with their distance from its object.
class AudioListener : public Component {
 public:
  /// The running listener, or null.
  static AudioListener* Current();

  /// Scales everything that is heard, from 0 to 1.
  static float Volume();
  static void SetVolume(float volume);

 private:
  void OnEnabled() override;
};

}  // namespace nayvo
