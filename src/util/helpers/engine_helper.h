#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace nayvo {

class MeshCollider;

inline namespace TORVANE {

/// Helpers for scene objects, plane geometry, numbers and colours. Angles are degrees.
class EngineHelper {
 public:
  /// A corner of the ring that `OptimizePolygon` walks. The ring's nodes are owned by whoever made it.
  struct Vector2Node {
    Vec2 point{0};
    Vector2Node* next = nullptr;
  };

  /// A float's 32 bits, read as an int and back.
  union FloatIntUnion {
    float f;
    int32_t i;
  };

  // Objects. A search answers null for no parent or no match, and a missing template throws.

  static Object* FindGameObjectByName(const Object* parent, const std::string& name);
  /// All of an object's children are looked at before any of theirs.
  static Object* FindGameObjectByNameInAllChildren(const Object* parent, const std::string& name);
  template <class T>
  static T* FindComponent(const Object* go, const std::string& name) {
    const Object* found = FindGameObjectByNameInAllChildren(go, name);
    return found ? found->Get<T>() : nullptr;
  }

  static Object& InstantiatePrefab(const std::string& prefabFullpath, Object* parent = nullptr);
  /// The pose is in the world.
  static Object& InstantiatePrefab(const std::string& prefabFullpath, Vec3 pos, Quat rotation, Object* parent);
  static Object& InstantiateDump(const std::string& prefabFullPath, Object* parent) {
    return InstantiatePrefab(prefabFullPath, parent);
  }
  /// Puts the child at the parent's origin, unturned and unscaled.
  static Object& AddChild(Object& parent, Object& child, bool layerFollowParent);

  /// Around the meshes of the active objects at or below `go`; one without a mesh counts as a point.
  static Bounds CalcGamaObjectBoundsInWorld(Object& go);

  /// The mask of the named layers: "Default", "Ignore Raycast", "UI", or a number. An unknown name sets bit 31.
  static uint32_t CalcLayer(const std::vector<std::string>& layers);
  /// For every active object at or below `go` that draws.
  static void SetAllRenderersLayer(Object& go, const std::string& layerName);
  /// For every mesh at or below `go`, hidden ones too.
  static void SetShader(Object& go, const std::string& shader);
  /// Replaces the mesh colliders of the active objects at or below the target by one on the target.
  static MeshCollider& CombineMeshCollidersToTarget(Object& target, bool destroyRigidbody);

  // Geometry

  /// The segment's nearest point and its distance. False when that is one of its ends.
  static bool ClosestPointOnLine(Vec2 linePt1, Vec2 linePt2, Vec2 point, Vec2& retPoint, float& d);
  /// Positive counter-clockwise. For vectors in space, as seen from above.
  static float CalcIncludedAngle(Vec2 from, Vec2 to);
  static float CalcIncludedAngle(Vec3 from, Vec3 to) {
    return CalcIncludedAngle(Vec2(from.x, from.z), Vec2(to.x, to.z));
  }
  /// By the even-odd rule.
  static bool IsPointInPoly(Vec2 testPoint, std::span<const Vec2> poly);
  /// 0 on the line; otherwise the sign tells the side.
  static float IsPointOnLine(Vec2 p, Vec2 start, Vec2 end);
  /// Where the lines through p1, p2 and through p3, p4 meet; not finite when they are parallel.
  static Vec2 CalcLineIntersection(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4);
  /// Walks once round from the first point, dropping corners flatter than `optimization`. Throws for no points.
  static std::vector<Vec2> OptimizePolygon(std::span<const Vec2> inpoints, float optimization);

  // Numbers and colours

  /// A clamp that gives like a rubber band: by up to `bufferFactor` of the range, once `damping` of it is overshot.
  static float Clamp(float value, float min, float max, float bufferFactor, float damping);
  /// From a table of whole degrees.
  static float HighPerformanceSin(float angle);
  static float HighPerformanceCos(float angle) { return HighPerformanceSin(angle + 90); }
  /// Within two parts in a thousand.
  static float Sqrt(float number);
  /// A negative hue counts as its absolute value.
  static Color Hue2RGB(int hue, float alpha);
  static float RGB2Hue(Color color);
};

}  // namespace TORVANE

}  // namespace nayvo
