#include "engine/render/camera.h"
#include "host/qz_engine_helper.h"

namespace nayvo {
namespace {

bool HitsObject(const Ray& ray, const Object& object, RaycastHit* hit, bool rayCastAll) {
  for (const RaycastHit& struck : Physics::RaycastAll(ray)) {
    const bool wanted = struck.object == &object;
    if (!wanted && rayCastAll) continue;
    if (hit) *hit = struck;
    return wanted;
  }
  return false;
}

}  // namespace

bool QzEngineHelper::ScreenPointRaycastClosestPoint(Vec2 screenPt, RaycastHit& hit, uint32_t layerMask, float distance,
                                                    const Camera* camera) {
  if (!camera) camera = Camera::Main();
  const auto closest = camera ? Physics::Raycast(camera->ScreenToRay(screenPt), distance, layerMask) : std::nullopt;
  hit = closest.value_or(RaycastHit{});
  return closest.has_value();
}

bool QzEngineHelper::IsScreenPointHitObject(Vec2 screenPt, const Object& object, const Camera* camera, RaycastHit* hit,
                                            bool rayCastAll) {
  if (hit) *hit = {};
  return camera && HitsObject(camera->ScreenToRay(screenPt), object, hit, rayCastAll);
}

bool QzEngineHelper::IsWorldPointHitObject(Vec3 worldPt, const Object& object, const Camera* camera, RaycastHit* hit,
                                           bool rayCastAll) {
  if (hit) *hit = {};
  if (!camera) return false;
  const Vec3 eye = camera->GetObject().Position();
  return HitsObject({eye, worldPt - eye}, object, hit, rayCastAll);
}

}  // namespace nayvo
