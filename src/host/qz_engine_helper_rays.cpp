#include "engine/io/settings.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "host/qz_engine_helper.h"

namespace nayvo {
namespace {

constexpr float kDebugLineWidth = 0.01f;
constexpr float kDebugRaySeconds = 1;

void DrawDebugLine(Vec3 from, Vec3 to, Color color, float seconds = 0) {
  if (!Settings::Flag("developerPanel")) return;
  auto& line = Object::Create("DebugLine").Add<LineRenderer>();
  line.points = {from, to};
  line.width = kDebugLineWidth;
  line.color = color;
  line.After(seconds, [&line] { line.GetObject().Destroy(); });
}

bool HitsObject(const Ray& ray, const Object& object, RaycastHit* hit, bool rayCastAll) {
  for (const RaycastHit& struck : Physics::RaycastAll(ray)) {
    const bool wanted = struck.object == &object;
    if (!wanted && rayCastAll) continue;
    if (hit) *hit = struck;
    DrawDebugLine(ray.origin, struck.point, Rgb(0xFF0000), kDebugRaySeconds);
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

bool QzEngineHelper::IsScreenPointHitObject(Vec2 screenPt, const Object& object, bool rayCastAll, RaycastHit* hit) {
  return IsScreenPointHitObject(screenPt, object, Camera::Main(), hit, rayCastAll);
}

bool QzEngineHelper::IsWorldPointHitObject(Vec3 worldPt, const Object& object, bool rayCastAll, RaycastHit* hit) {
  return IsWorldPointHitObject(worldPt, object, Camera::Main(), hit, rayCastAll);
}

void QzEngineHelper::DebugDrawBounds(const Bounds& box, Color color) {
  // Each bit of a corner's number picks one axis's far side, so an edge joins two corners that differ in one bit.
  for (int corner = 0; corner < 8; ++corner) {
    for (const int axisBit : {1, 2, 4}) {
      if ((corner & axisBit) == 0) DrawDebugLine(box.Corner(corner), box.Corner(corner | axisBit), color);
    }
  }
}

}  // namespace nayvo
