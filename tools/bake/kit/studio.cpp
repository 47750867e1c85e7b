/*
 * Takes a picture of an object with a camera and light made for that one shot. The points to fit
 * are turned into the camera's axes, where Viewpoint can solve for the nearest place that sees
 * them all. The place is then turned back into the world for the draw, and the rig is destroyed
 * afterwards.
 */
#include "bake/kit/studio.h"

#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"

namespace nayvo::bake {
namespace {

constexpr float kFieldOfView = 20;
constexpr int kOversampling = 2;

std::vector<Vec3> PointsToFit(Object& subject, const Shot& shot) {
  std::vector<Vec3> points;
  if (shot.frame) {
    for (int i = 0; i < 8; ++i) points.push_back(shot.frame->Corner(i));
    return points;
  }
  for (Object* object : subject.Descendants()) {
    auto* renderer = object->Get<MeshRenderer>();
    // Hidden objects must not widen the framing, so inactive ones are passed over.
    if (!renderer || !renderer->GetMesh() || !object->IsActiveInHierarchy()) continue;
    for (const Vertex& vertex : renderer->PosedVertices()) points.push_back(object->ToWorld(vertex.position));
  }
  if (points.empty()) throw Error("{} shows no mesh to frame", subject.name);
  return points;
}

/// The nearest place from which a camera that looks along +z has all the points within `slopes` of its axis.
Vec3 Viewpoint(const std::vector<Vec3>& points, Vec2 slopes) {
  Vec2 least(1e30f), most(-1e30f);
  for (const Vec3 point : points) {
    // Each point limits how far forward the camera may stand. For x of -1 and 1 at z = 0 and a
    // slope of .2, least is -1 and most is 1, so the depth is -2 / .4 = -5.
    least = glm::min(least, Vec2(point) + slopes * point.z);
    most = glm::max(most, Vec2(point) - slopes * point.z);
  }
  const Vec2 depths = (least - most) / (2.f * slopes);
  // The smaller depth is further back, so it satisfies both width and height.
  return {(least + most) / 2.f, std::min(depths.x, depths.y)};
}

}  // namespace

Bitmap Photograph(Object& subject, const Shot& shot) {
  const Quat turn = FromEuler({shot.pitch, shot.yaw, 0});
  std::vector<Vec3> points = PointsToFit(subject, shot);
  Bounds bounds;
  for (Vec3& point : points) {
    bounds.Add(point);
    point = glm::inverse(turn) * point;
  }
  // The margin is taken from both sides: .04 leaves .92 of the half picture. It must stay below
  // .5.
  const float slope = std::tan(glm::radians(kFieldOfView / 2)) * (1 - 2 * shot.margin);

  Object& rig = Object::Create("Studio");
  rig.SetLocal({bounds.Center(), turn});
  Light& light = rig.Add<Light>();
  light.direction = AngleAxis(shot.yaw, kUp) * glm::normalize(Vec3(-.45f, .7f, -.6f));
  // Slightly more than half the diagonal, so the radius reaches past every corner of the bounds.
  light.shadowRadius = glm::length(bounds.Size()) * .55f;

  Object& eye = Object::Create("Eye", &rig);
  eye.SetPosition(turn * Viewpoint(points, Vec2(slope * shot.width / shot.height, slope)));
  Camera& camera = eye.Add<Camera>();
  const float distance = glm::distance(eye.Position(), bounds.Center());
  camera.fieldOfView = kFieldOfView;
  // Clip planes follow the distance, so tiny and huge subjects both fit: at 5 away they are .5 and
  // 50.
  camera.nearClip = distance / 10;
  camera.farClip = distance * 10;
  camera.background = shot.background;

  Renderer::SetQuality(Quality::High);
  const RenderTexture target(shot.width * kOversampling, shot.height * kOversampling);
  Renderer::Draw(camera, target);
  rig.DestroyNow();
  return target.ReadBack().Shrunk(kOversampling);
}

}  // namespace nayvo::bake
