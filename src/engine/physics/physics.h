#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/physics/collider.h"

namespace nayvo {

struct RaycastHit {
  Handle<Collider> collider;
  /// The collider's own object.
  Handle<Object> object;
  Vec3 point{0};
  Vec3 normal{0};
  float distance = 0;
  /// Zero unless a MeshCollider that is not convex was hit.
  Vec2 textureCoord{0};
};

/// Rays into the scene's colliders, and the step that moves rigid bodies and reports contacts.
class Physics {
 public:
  static constexpr float kAnyDistance = std::numeric_limits<float>::infinity();
  static constexpr uint32_t kAllLayers = ~0u;
  /// Layer 2 is for what rays should pass through unless they ask for it.
  static constexpr uint32_t kDefaultLayers = ~(1u << 2);

  /// The nearest running collider along the ray, triggers included, where it stands at this very moment. A ray does not
  /// hit a solid shape that it starts inside. The direction may have any length.
  static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kAnyDistance,
                                           uint32_t layerMask = kDefaultLayers);
  /// One hit for each collider along the ray, nearest first.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kAnyDistance,
                                            uint32_t layerMask = kDefaultLayers);

  // For the frame loop

  /// Advances by one physics step and tells the ContactListeners. It does nothing in a scene without a RigidBody.
  static void Step();
  /// Poses the moving bodies part of the way (0 to 1) through the last step, so they fly smoothly at any frame rate.
  static void PoseBodies(float progress);
};

}  // namespace nayvo
