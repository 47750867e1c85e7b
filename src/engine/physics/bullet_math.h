#pragma once

// Only the sources in this folder include this, so that Bullet's headers stay out of the game.

#include <LinearMath/btTransform.h>

#include "engine/physics/collider.h"

namespace nayvo {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

inline btTransform ToBullet(Vec3 position, Quat rotation) {
  return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}

inline btTransform PoseOf(const Collider::Placed& placed) { return ToBullet(placed.position, placed.rotation); }

}  // namespace nayvo
