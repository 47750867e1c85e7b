/*
 * Casts a ray from the camera on its own object through the held pointer, and logs the square
 * around the hit.
 */
#include "framework/widgets/tuse.h"

#include "engine/app/input.h"
#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace nayvo {

NAYVO_COMPONENT(Tuse);

void Tuse::OnFrame() {
  if (!Input::IsDown()) return;
  const auto hit = Physics::Raycast(GetObject().Require<Camera>().ScreenToRay(Input::Position()));
  if (!hit) return;
  // Half the side goes each way: with 0.05, a hit at 0.5 covers 0.475 to 0.525. Nothing clamps it
  // at the texture's edge.
  const Vec2 min = hit->textureCoord - brushSize / 2;
  const Vec2 max = hit->textureCoord + brushSize / 2;
  Log::Info("The brush covers ({}, {}) to ({}, {})", min.x, min.y, max.x, max.y);
}

}  // namespace nayvo
