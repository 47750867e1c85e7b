#pragma once

#include <string>

#include "engine/scene/object.h"

namespace nayvo {

inline namespace MiniFramework {

/// Helpers for the scene's tree, geometry and files.
class Util {
 public:
  /// They go at the end of the frame.
  static void RemoveAllChildren(Object& parent);
  /// Of the object and all below it.
  static void SetLayer(Object& object, int layer);

  /// The line must not be parallel to the plane.
  static Vec3 GetIntersectWithLineAndPlane(Vec3 point, Vec3 direct, Vec3 planeNormal, Vec3 planePoint);
  /// Shifts each of the target's angles by at most one turn towards the source's.
  static Vec3 GetLatelyVector(Vec3 source, Vec3 target);

  /// 32 lower-case hexadecimal digits. Throws Error when the file cannot be read.
  static std::string md5file(const std::string& path);
  /// The folder that the game may write to.
  static std::string DataPath();
};

}  // namespace MiniFramework

}  // namespace nayvo
