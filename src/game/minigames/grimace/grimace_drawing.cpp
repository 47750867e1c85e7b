// The pen and the wake-up meter.

#include "engine/app/input.h"
#include "engine/core/log.h"
#include "engine/physics/mesh_collider.h"
#include "engine/scene/motion.h"
#include "engine/time/clock.h"
#include "framework/common.h"
#include "framework/util.h"
#include "game/minigames/common/level_tools.h"
#include "game/minigames/grimace/grimace.h"

namespace nayvo {
namespace {

/// The pen's tip moves in the level plane through this point, just over her face.
const Vec3 kPenPlane{0, 2.23f, 0};
// Local z to which the pen slides when it is released.
constexpr float kPenAsideZ = 9;
/// The most pixels between two dabs of a stroke.
constexpr float kDabSpacing = 5;
// Seconds of moving strokes between two haptic ticks.
constexpr float kHapticInterval = 0.1f;
/// What a frame adds to the meter while the pen rests on her.
constexpr float kRestingRise = 0.00001f;
// Meter lost in a second while the pen is up: a full one would take 1 / 0.4 = 2.5 s to empty.
constexpr float kCalmingRate = 0.4f;

/// Her sleep grows lighter the longer the prank has run.
float WakingRate(float playTime) { return playTime > 10 ? 1.6f : playTime > 6 ? 0.8f : playTime > 3 ? 0.4f : 0.2f; }

}  // namespace

void Grimace::OnDown() {
  // A slide left over from the last release would pull the pen away from where Draw puts it.
  penTween_.Kill();
  isDown = true;
}

void Grimace::OnUp() {
  penTween_ = Motion::MoveLocal(*pen, Motion::Axis::Z, kPenAsideZ, 0.2f);
  isDown = false;
  // Without this the next press would draw a line from the end of the last stroke.
  oldMousePos = Vec2(0);
}

void Grimace::OnFrame() {
  if (isGameover) return;
  if (isFristClick) playTime += Clock::Delta();
  if (isDown) {
    Draw();
  } else if (procress > 0) {
    // The last step may end a little below zero, which stops the fall.
    procress -= Clock::Delta() * kCalmingRate;
    Broadcast(Msg::Update_Pro, procress);
  }
}

void Grimace::Draw() {
  if (playTime > UncomfortableCnt) {
    ani_girl->SetTrigger("Uncomfortable");
    ++UncomfortableCnt;
  }
  const Vec2 to = Input::Position();
  // On the first frame of a press both ends are the same point, which gives a single dab.
  const Vec2 from = oldMousePos == Vec2(0) ? to : oldMousePos;
  oldMousePos = to;
  const Ray ray = PointerRay();
  pen->SetLocalPosition(Util::GetIntersectWithLineAndPlane(ray.origin, ray.direction, kUp, kPenPlane));

  // A move of 23 pixels gives 4 + 1 = 5 dabs, 4.6 pixels apart. The loop starts at 1 because
  // `from` was dabbed on the frame before, and its last dab falls on `to`.
  const int dabs = static_cast<int>(glm::distance(from, to) / kDabSpacing) + 1;
  bool touched = false;
  // `|=` doesn't short-circuit, so the rest of the stroke is still painted after the first touch.
  for (int i = 1; i <= dabs; ++i) touched |= Touch(Lerp(from, to, static_cast<float>(i) / dabs));
  // Once a frame and not once a dab, so a fast stroke fills the meter no quicker than a slow one.
  if (touched) RaiseMeter(from != to);
}

bool Grimace::Touch(Vec2 screenPoint) {
  const auto hit = Physics::Raycast(SceneCamera().ScreenToRay(screenPoint));
  if (!hit) return false;
  isFristClick = true;
  // Anything that the ray hits counts as touched, with or without a canvas to paint on.
  if (auto* canvas = hit->object->Get<PaintCanvas>()) Dab(*canvas, *hit);
  return true;
}

void Grimace::Dab(PaintCanvas& canvas, const RaycastHit& hit) const {
  const auto mode = erase ? PaintCanvas::Mode::Erase : PaintCanvas::Mode::Paint;
  switch (useMethodType) {
    case UseMethodType::RaycastHitInfo: return canvas.DabAtHit(brush, hit, mode);
    case UseMethodType::WorldPoint: return canvas.DabAtPoint(brush, hit.point, mode);
    case UseMethodType::NearestSurfacePoint: return canvas.DabNearest(brush, hit.point, mode);
    case UseMethodType::DirectUV:
      // With another collider the dab is still made, at whatever coordinate the hit carries.
      if (!dynamic_cast<MeshCollider*>(hit.collider.Get())) {
        Log::Warning("Raycast may be unexpected if you do not use MeshCollider.");
      }
      return canvas.DabAtUv(brush, hit.textureCoord, mode);
  }
}

void Grimace::RaiseMeter(bool moved) {
  // With a stroke that never rests, the first 3 s add 3 * 0.2 = 0.6 and the next second adds 0.4,
  // so she wakes after about 4 s.
  if (moved && procress < 1) {
    shakeTime += Clock::Delta();
    if (shakeTime > kHapticInterval) {
      shakeTime = 0;
      Common::PlayUIImpactFeedback(Common::kHapticStroke);
    }
    procress += Clock::Delta() * WakingRate(playTime);
  } else {
    procress += kRestingRise;
  }
  Broadcast(Msg::Update_Pro, procress);
}

}  // namespace nayvo
