#pragma once

#include <array>

#include "engine/core/math.h"

namespace nayvo {

/// Where the couple's two nodes stand for one pose, in their parent's space. The clips are made to suit these places.
struct AnimationFuseData {
  Vec3 boyPos, boyRot;
  Vec3 girlPos, girlRot;
  /// The seconds of the blend into it.
  float time = 0.3f;
};

enum CouplePose { kIdlePose, kKissPose, kScaredPose, kFailedPose, kSuccessPose, kCouplePoseCount };

inline const std::array<AnimationFuseData, kCouplePoseCount> kCouplePoses{{
    {{2.716f, -2.399f, 3.467f}, {0, 26.75f, 0}, {2.867f, -2.4f, 3.257f}, {0, 85, 0}},
    {{2.889f, -2.399f, 3.449f}, {0, 85, 0}, {2.897f, -2.4f, 3.457f}, {0, 85, 0}},
    {{2.887f, -2.399f, 3.556f}, {0, 85, 0}, {2.935f, -2.4f, 3.406f}, {0, 53.4f, 0}},
    {{2.884f, -2.399f, 3.512f}, {0, 85, 0}, {2.927f, -2.4f, 3.288f}, {0, 78.3f, 0}},
    {{2.933f, -2.287f, 3.311f}, {0, 71.75f, 0}, {2.69f, -2.4f, 3.66f}, {0, 85, 0}},
}};

}  // namespace nayvo
