#include "engine/render/skinning.h"

#include <glm/gtc/quaternion.hpp>

namespace nayvo {
namespace {

struct DualQuaternion {
  Quat real{0, 0, 0, 0};
  Quat dual{0, 0, 0, 0};
  /// A scaled joint has no dual quaternion.
  bool valid = true;
};

DualQuaternion DualOf(const Mat4& joint) {
  constexpr float kSlack = 0.02f;
  for (int axis = 0; axis < 3; ++axis) {
    if (std::abs(glm::length(Vec3(joint[axis])) - 1) > kSlack) return {.valid = false};
  }
  const Quat real = glm::normalize(glm::quat_cast(joint));
  return {real, Quat(0, Vec3(joint[3])) * real * 0.5f};
}

Vec3 Moved(const DualQuaternion& blend, Vec3 point) {
  const float scale = 1 / glm::length(blend.real);
  const Quat real = blend.real * scale;
  const Quat shift = blend.dual * glm::conjugate(real) * (2 * scale);
  return real * point + Vec3(shift.x, shift.y, shift.z);
}

void Skin(const SkinWeights& skin, const std::vector<Mat4>& joints, const std::vector<DualQuaternion>& duals,
          Vertex& vertex) {
  const Vec3 rest = vertex.position;
  if (skin.weights[0] > 0.999f) {
    vertex.position = TransformPoint(joints[skin.joints[0]], rest);
    vertex.normal = joints[skin.joints[0]] * Vec4(vertex.normal, 0);
    return;
  }
  Mat4 linear(0);
  DualQuaternion blend;
  for (int i = 0; i < 4; ++i) {
    const float weight = skin.weights[i];
    if (weight == 0) continue;
    const DualQuaternion& joint = duals[skin.joints[i]];
    const float shortWay = glm::dot(joint.real, blend.real) < 0 ? -weight : weight;
    linear += joints[skin.joints[i]] * weight;
    blend = {blend.real + joint.real * shortWay, blend.dual + joint.dual * shortWay, blend.valid && joint.valid};
  }
  vertex.position = TransformPoint(linear, rest);
  vertex.normal = linear * Vec4(vertex.normal, 0);
  if (blend.valid) vertex.position = (vertex.position + Moved(blend, rest)) * 0.5f;
}

}  // namespace

void ApplyBlendShapes(const Mesh& mesh, const std::vector<float>& weights, std::vector<Vertex>& vertices) {
  for (size_t s = 0; s < weights.size(); ++s) {
    if (weights[s] == 0) continue;
    const BlendShape& shape = mesh.blendShapes[s];
    for (size_t i = 0; i < shape.positions.size(); ++i) vertices[i].position += shape.positions[i] * weights[s];
    for (size_t i = 0; i < shape.normals.size(); ++i) vertices[i].normal += shape.normals[i] * weights[s];
  }
}

void ApplySkin(const Mesh& mesh, const std::vector<Mat4>& joints, std::vector<Vertex>& vertices) {
  if (joints.empty()) return;
  std::vector<DualQuaternion> duals;
  for (const Mat4& joint : joints) duals.push_back(DualOf(joint));
  for (size_t i = 0; i < mesh.skin.size(); ++i) Skin(mesh.skin[i], joints, duals, vertices[i]);
}

}  // namespace nayvo
