/*
 * Stores local poses and derives world poses from them on demand. Each setter writes the local
 * pose and marks the object and everything below it as moved; WorldMatrix recomputes a marked
 * matrix when it is next read. SetPosition and SetRotation convert world values into the parent's
 * space and end in the local setters.
 */
#include <glm/matrix.hpp>

#include "engine/scene/object.h"

namespace nayvo {

void Object::MarkMoved() {
  // Below an object that is already marked, everything is.
  if (std::exchange(moved_, true)) return;
  for (Object* child : children_) child->MarkMoved();
}

void Object::SetLocal(const Transform& local) {
  local_ = local;
  MarkMoved();
}

void Object::SetLocalPosition(Vec3 position) {
  local_.position = position;
  MarkMoved();
}

void Object::SetLocalRotation(Quat rotation) {
  local_.rotation = rotation;
  MarkMoved();
}

void Object::SetLocalScale(Vec3 scale) {
  local_.scale = scale;
  MarkMoved();
}

// Reading cleans the whole chain above as well, so no clean object is left below a marked one. The
// early return in MarkMoved rests on that.
const Mat4& Object::WorldMatrix() const {
  if (std::exchange(moved_, false)) world_ = parent_ ? parent_->WorldMatrix() * local_.Matrix() : local_.Matrix();
  return world_;
}

Quat Object::Rotation() const { return parent_ ? parent_->Rotation() * local_.rotation : local_.rotation; }

Vec3 Object::WorldScale() const { return parent_ ? parent_->WorldScale() * local_.scale : local_.scale; }

void Object::SetPosition(Vec3 position) { SetLocalPosition(parent_ ? parent_->ToLocal(position) : position); }

void Object::SetRotation(Quat rotation) {
  // The conjugate undoes the parent's rotation: with the parent turned 90 degrees about an axis
  // and 120 wanted about the same one, the local rotation becomes 30.
  SetLocalRotation(glm::normalize(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation));
}

Vec3 Object::ToLocal(Vec3 worldPoint) const {
  // An object scaled to nothing has no inverse; its origin is the only point it has.
  if (glm::determinant(WorldMatrix()) == 0) return Vec3(0);
  return TransformPoint(glm::inverse(WorldMatrix()), worldPoint);
}

}  // namespace nayvo
