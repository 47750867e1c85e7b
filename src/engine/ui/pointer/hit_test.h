#pragma once

#include "engine/scene/object.h"

/// What lies under a screen point.
namespace nayvo::HitTest {

/// The frontmost UI object that handles the pointer or blocks it, or null.
Object* Ui(Vec2 screenPoint);
/// That UI object, or else the nearest collider that the main camera shows there, or null.
Object* Any(Vec2 screenPoint);

}  // namespace nayvo::HitTest
