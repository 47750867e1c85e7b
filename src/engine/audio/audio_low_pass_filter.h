#pragma once

#include "engine/scene/component.h"

namespace nayvo {

/// Muffles every audio source on its object.
class AudioLowPassFilter : public Component {
 public:
  /// The cutoff that lets everything through.
  static constexpr float kOpen = 22000;

  /// In hertz.
  float cutoffFrequency = kOpen;
};

}  // namespace nayvo
