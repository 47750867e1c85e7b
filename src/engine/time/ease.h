#pragma once

namespace nayvo {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InOutQuart,
  InQuint,
  OutQuint,
  InBack,
  OutBack,
  OutElastic,
  OutBounce,
};

/// The eased progress at `t`, which is clamped; exactly 0 at 0 and 1 at 1.
float Eased(Ease ease, float t);

}  // namespace nayvo
