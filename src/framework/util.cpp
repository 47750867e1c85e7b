/*
 * Small stateless helpers that edit the scene's tree, solve two geometry problems and hash a file.
 */
#include "framework/util.h"

#include <ranges>

#include "engine/core/text.h"
#include "engine/io/folders.h"
#include "host/crypt/crypt_utils.h"

namespace nayvo {

void Util::RemoveAllChildren(Object& parent) {
  for (Object* child : parent.Children() | std::views::reverse) child->Destroy();
}

void Util::SetLayer(Object& object, int layer) {
  for (Object* each : object.Descendants()) each->layer = layer;
}

Vec3 Util::GetIntersectWithLineAndPlane(Vec3 point, Vec3 direct, Vec3 planeNormal, Vec3 planePoint) {
  const Vec3 along = glm::normalize(direct);
  // The quotient is the distance to walk along the unit direction. From (0,10,0) along (0,-2,0) to
  // the plane y = 0 it is -10 / -1 = 10, which ends at the origin. A parallel line would make the
  // divisor zero.
  return point + along * (glm::dot(planePoint - point, planeNormal) / glm::dot(along, planeNormal));
}

Vec3 Util::GetLatelyVector(Vec3 source, Vec3 target) {
  constexpr float kTurn = 360;
  for (int axis = 0; axis < 3; ++axis) {
    const float difference = target[axis] - source[axis];
    // From 350 to 10 the difference is -340, so the target becomes 370 and a turn goes 20 degrees
    // forward. The difference is taken once, so at most one of the two shifts applies; exactly 180
    // stays.
    if (difference > kTurn / 2) target[axis] -= kTurn;
    if (difference < -kTurn / 2) target[axis] += kTurn;
  }
  return target;
}

std::string Util::md5file(const std::string& path) {
  try {
    return ToLower(CryptUtils::Md5FromFile(path));
  } catch (const std::exception& error) {
    throw Error("md5file fail, error:{}", error.what());
  }
}

std::string Util::DataPath() { return Folders::Data(); }

}  // namespace nayvo
