/*
 * Finds the object under a screen point by walking the canvases and each tree from last to first,
 * so what comes later counts as being in front. Children are asked before the object that holds
 * them. Only when no UI object answers is a ray cast from the main camera into the physics world.
 */
#include "engine/ui/pointer/hit_test.h"

#include <ranges>

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer/pointer_handler.h"
#include "engine/ui/rect_mask.h"

namespace nayvo::HitTest {
namespace {

template <class T>
const T* Running(const Object& object) {
  const T* component = object.Get<T>();
  return component && component->IsRunning() ? component : nullptr;
}

bool Covers(const Object& object, Vec2 screenPoint) {
  return RectTransform::AreaOf(object).Contains(Canvas::ToLocal(object, screenPoint));
}

bool StopsPointer(const Object& object) {
  // A graphic can block without handling events, and a handler can catch the pointer without a
  // graphic.
  const auto* graphic = Running<Graphic>(object);
  return (graphic && graphic->blocks) || !PointerHandler::On(object).empty();
}

// The checks before the loop drop the whole subtree. The object's own rectangle is tested last, so
// a child that sticks out of an unmasked parent can still be hit.
Object* InTree(Object& object, Vec2 screenPoint) {
  if (!object.IsActive()) return nullptr;
  if (const auto* group = Running<CanvasGroup>(object); group && !group->takesPointer) return nullptr;
  if (Running<RectMask>(object) && !Covers(object, screenPoint)) return nullptr;
  for (Object* child : object.Children() | std::views::reverse) {
    if (Object* hit = InTree(*child, screenPoint)) return hit;
  }
  return StopsPointer(object) && Covers(object, screenPoint) ? &object : nullptr;
}

}  // namespace

Object* Ui(Vec2 screenPoint) {
  const std::vector<Canvas*> canvases = Canvas::All();
  for (Canvas* canvas : canvases | std::views::reverse) {
    if (Object* hit = InTree(canvas->GetObject(), screenPoint)) return hit;
  }
  return nullptr;
}

Object* Any(Vec2 screenPoint) {
  if (Object* hit = Ui(screenPoint)) return hit;
  const Camera* camera = Camera::Main();
  if (!camera) return nullptr;
  // The ray ends at the far plane and meets only layers that are in both the camera's mask and the
  // default ones.
  const auto hit = Physics::Raycast(camera->ScreenToRay(screenPoint), camera->farClip,
                                    camera->cullingMask & Physics::kDefaultLayers);
  return hit ? hit->object.Get() : nullptr;
}

}  // namespace nayvo::HitTest
