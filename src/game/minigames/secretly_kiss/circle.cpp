/*
 * Draws a fan-shaped field of view and finds out what stands in it. Refresh computes the full
 * outline, and every second frame Rebuild casts a ray towards each outer point, cuts the fan short
 * where one hits, and reports the collider to the observer. Hiding the cone stops both the drawing
 * and the rays.
 */
#include "game/minigames/secretly_kiss/circle.h"

#include "engine/physics/physics.h"
#include "engine/scene/fields.h"
#include "engine/scene/template.h"

namespace nayvo {
namespace {

constexpr int kFramesPerRebuild = 2;
constexpr uint32_t kSeenLayers = 1u << 8;

}  // namespace

NAYVO_COMPONENT(Circle);

Circle& Circle::Create(Object& head, Observer observer) {
  Object& cone = Instantiate("AttackArea", &head);
  cone.SetLocalPosition({-0.149f, 0.136f, 0});
  cone.SetLocalEuler({-76, 90, 0});
  auto& circle = cone.Require<Circle>();
  circle.observer_ = std::move(observer);
  return circle;
}

void Circle::Load(const Fields& fields) {
  fields.Read("radius", radius);
  fields.Read("innerRadius", innerRadius);
  fields.Read("angleDegree", angleDegree);
  fields.Read("segments", segments);
  renderer_ = GetObject().Require<MeshRenderer>();
}

// Undoes the scale of the bones above: under a scale of 2 it becomes 0.5, so that a radius of 6
// stays 6 world units.
void Circle::OnCreated() { GetObject().SetLocalScale(1.f / GetObject().WorldScale()); }

void Circle::OnFirstFrame() {
  // 20 segments make 21 pairs, so 42 vertices and 120 indices. This is set up once, so segments
  // must not change afterwards.
  shown_.vertices.resize(2 * segments + 2);
  for (uint32_t c = 0; c + 2 < shown_.vertices.size(); c += 2) {
    shown_.indices.insert(shown_.indices.end(), {c, c + 3, c + 1, c + 2, c + 3, c});
  }
  Refresh(radius, innerRadius, angleDegree);
}

void Circle::Refresh(float viewRadius, float viewInnerRadius, float angel) {
  radius = viewRadius;
  innerRadius = viewInnerRadius;
  angleDegree = angel;
  outline_.clear();
  for (int i = 0; i <= segments; ++i) {
    // An angle of 70 runs from 125 degrees down to 55, with 90, which is local +z, in the middle.
    const float angle = glm::radians(90 + angleDegree / 2 - angleDegree * i / segments);
    const Vec3 way(std::cos(angle), 0, std::sin(angle));
    outline_.insert(outline_.end(), {way * radius, way * innerRadius});
  }
}

void Circle::SetIsHide(bool isHide) {
  paused_ = isHide;
  renderer_->SetEnabled(!isHide);
}

void Circle::OnFrame() {
  if (paused_ || ++frames_ < kFramesPerRebuild) return;
  frames_ = 0;
  Rebuild();
}

Vec3 Circle::Clipped(Vec3 rimPoint) const {
  // The observer may hide the cone in the middle of a sweep.
  if (paused_ || radius <= 0) return rimPoint;
  const Object& cone = GetObject();
  // The ray starts at the cone's origin and not at the inner radius, so things nearer than
  // innerRadius are seen too.
  const auto hit = Physics::Raycast({cone.Position(), cone.ToWorld(rimPoint) - cone.Position()}, radius, kSeenLayers);
  if (!hit) return rimPoint;
  if (observer_) observer_(*hit->collider);
  return cone.ToLocal(hit->point);
}

void Circle::Rebuild() {
  for (size_t i = 0; i < shown_.vertices.size(); ++i) {
    Vertex& vertex = shown_.vertices[i];
    vertex.position = i % 2 == 0 ? Clipped(outline_[i]) : outline_[i];
    // The texture lies flat over the whole circle: the origin maps to (0.5, 0.5) and the far point
    // on +z to (0.5, 1). A zero radius would divide by zero.
    vertex.uv = radius > 0 ? Vec2(vertex.position.x, vertex.position.z) / radius * 0.5f + 0.5f : Vec2(0.5f);
  }
  renderer_->SetMesh(std::make_shared<Mesh>(shown_));
}

}  // namespace nayvo
