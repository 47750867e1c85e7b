#pragma once

#include "engine/scene/component.h"

namespace nayvo {

// These tell an editor how to show something, and do nothing at run time.

/// Marks a field as a choice of sorting layer.
struct SortingLayerAttribute {};
/// Marks a field as a curve.
struct AnimationCurveAttribute {};
/// Marks an object whose sorting layer can be edited.
class SortingLayerExposed : public Component {};

}  // namespace nayvo
