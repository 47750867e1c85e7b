#include "engine/physics/box_collider.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include "engine/physics/bullet_math.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/fields.h"

namespace nayvo {
namespace {

/// The box around the meshes at and below an object, in that object's space.
Bounds MeshBounds(Object& object) {
  Bounds bounds;
  const MeshRenderer* renderer = object.Get<MeshRenderer>();
  if (renderer && renderer->GetMesh()) bounds = renderer->GetMesh()->ComputeBounds();
  for (Object* child : object.Children()) {
    const Bounds below = MeshBounds(*child);
    if (!below.IsEmpty()) bounds.Add(below.Transformed(child->Local().Matrix()));
  }
  return bounds;
}

}  // namespace

NAYVO_COMPONENT(BoxCollider);

void BoxCollider::Load(const Fields& fields) {
  Collider::Load(fields);
  fields.Read("size", size);
  fields.Read("fit", fit_);
}

// The renderers below have their meshes only once the whole template is loaded.
void BoxCollider::OnCreated() {
  if (!fit_) return;
  const Bounds bounds = MeshBounds(GetObject());
  if (bounds.IsEmpty()) throw Error("{} has no mesh to fit a box to", GetObject().Path());
  center = bounds.Center();
  size = bounds.Size();
}

Bounds BoxCollider::LocalBounds() const { return {center - size / 2.f, center + size / 2.f}; }

std::shared_ptr<btCollisionShape> BoxCollider::MakeShape(Vec3 scale) const {
  return std::make_shared<btBoxShape>(ToBullet(glm::abs(size * scale) / 2.f));
}

}  // namespace nayvo
