/*
 * Lets the player drag a food to the plate. OnMouseDown picks it up, OnFrame moves it along with
 * the pointer, and OnMouseUp starts Serve or PutBack. `_curTrs` holds the food from the press on,
 * and no other can be taken until it is empty again.
 */
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/motion.h"
#include "framework/common.h"
#include "framework/util.h"
#include "game/minigames/guess/guess.h"

namespace nayvo {
namespace {

constexpr uint32_t kFoodLayers = 256;
constexpr uint32_t kPlateLayers = 512;

}  // namespace

// The plane passes through the held food, so the pointer is measured at the food's own depth. A
// food must be held.
Vec3 Guess::PointerOnDragPlane() const {
  const Ray ray = PointerRay();
  return Util::GetIntersectWithLineAndPlane(ray.origin, ray.direction, kForward, _curTrs->Position());
}

void Guess::OnMouseDown() {
  if (isOver || isHandleing || _curTrs) return;
  _mouseDown = true;
  const auto hit = Physics::Raycast(PointerRay(), Physics::kAnyDistance, kFoodLayers);
  // A food caught while it still slides in would be put back beside its saucer.
  if (!hit || arriving_.IsActive()) return;
  _curTrs = hit->object;
  _currPos = _curTrs->LocalPosition();
  _oldHitPos = PointerOnDragPlane();
  Common::PlayUIImpactFeedback(Common::kHapticTap);
}

void Guess::OnFrame() {
  if (!_mouseDown || !_curTrs) return;
  const Vec3 point = PointerOnDragPlane();
  // Moving by the difference between two pointer positions keeps the food from jumping to the
  // pointer when it is gripped off centre. The factor 0 holds its depth.
  _curTrs->SetPosition(_curTrs->Position() + (point - std::exchange(_oldHitPos, point)) * Vec3(1, 1, 0));
}

bool Guess::IsHeldOverPlate() const {
  const Vec3 eye = SceneCamera().GetObject().Position();
  const Vec3 middle = _curTrs->Position() + kUp * (_curTrs->Require<BoxCollider>().size.y / 2);
  // The ray runs from the camera through the middle of the food and beyond, so it is enough that
  // the food covers the plate on screen.
  return Physics::Raycast({eye, middle - eye}, Physics::kAnyDistance, kPlateLayers).has_value();
}

void Guess::OnMouseUp() {
  if (isOver) return;
  _mouseDown = false;
  if (!_curTrs || isHandleing) return;
  isHandleing = true;
  Start(IsHeldOverPlate() ? Serve(_curTrs->SiblingIndex() == 0) : PutBack());
}

Routine Guess::Serve(bool isLeft) {
  isOver = true;
  currItemTemplete = ItemTemplate::Tem(_curTrs->name);
  // The food that was not chosen leaves on its own side: child 1 towards positive x when the left
  // one is served.
  Motion::MoveLocal(itemCon->Child(isLeft ? 1 : 0), Motion::Axis::X, isLeft ? kWings : -kWings, 0.5f);
  if (currLevelTemplete->teaching) {
    arrow_->SetActive(false);
    Broadcast(Msg::Hide_Guid);
  }
  co_await Motion::Move(*_curTrs, targetPoint->Position(), 0.5f);
  co_await Answer(isLeft);
}

Routine Guess::PutBack() {
  co_await Motion::MoveLocal(*_curTrs, _currPos, 0.3f);
  // Released only after the slide, or a new press could store a halfway point as the food's place.
  _curTrs = nullptr;
  isHandleing = false;
}

}  // namespace nayvo
