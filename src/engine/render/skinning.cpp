/*
 * Poses mesh vertices on the CPU. The constructor turns each joint matrix into a dual quaternion
 * once, and Apply then copies a run of the mesh, adds the weighted blend shapes and passes each
 * skinned vertex to Skin. Apply writes only within its run and changes no member, so runs that do
 * not overlap can go on at once.
 */
#include "engine/render/skinning.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace nayvo {
namespace {

using DualQuaternion = Posing::DualQuaternion;

// Refuses a joint with an axis more than 2% off unit length: 1.01 passes, 1.05 does not. The dual
// part is half the translation times the rotation.
DualQuaternion DualOf(const Mat4& joint) {
  constexpr float kSlack = 0.02f;
  for (int axis = 0; axis < 3; ++axis) {
    if (std::abs(glm::length(Vec3(joint[axis])) - 1) > kSlack) return {.valid = false};
  }
  const Quat real = glm::normalize(glm::quat_cast(joint));
  return {real, Quat(0, Vec3(joint[3])) * real * 0.5f};
}

// A blend of several joints is not of unit length, so both parts are scaled first. Doubling the
// dual part gives back the translation that DualOf halved.
Vec3 Moved(const DualQuaternion& blend, Vec3 point) {
  const float scale = 1 / glm::length(blend.real);
  const Quat real = blend.real * scale;
  const Quat shift = blend.dual * glm::conjugate(real) * (2 * scale);
  return real * point + Vec3(shift.x, shift.y, shift.z);
}

}  // namespace

Posing::Posing(const Mesh& mesh, const std::vector<float>& weights, const std::vector<Mat4>& joints)
    : mesh_(mesh), weights_(weights), joints_(joints) {
  for (const Mat4& joint : joints) duals_.push_back(DualOf(joint));
}

void Posing::Apply(std::span<Vertex> vertices, size_t first, size_t last) const {
  std::copy(mesh_.vertices.begin() + first, mesh_.vertices.begin() + last, vertices.begin() + first);
  for (size_t s = 0; s < weights_.size(); ++s) {
    if (weights_[s] == 0) continue;
    const BlendShape& shape = mesh_.blendShapes[s];
    // A shape may hold fewer positions or normals than the mesh has vertices, or none, and then
    // moves only those it has.
    for (size_t i = first; i < std::min(last, shape.positions.size()); ++i)
      vertices[i].position += shape.positions[i] * weights_[s];
    for (size_t i = first; i < std::min(last, shape.normals.size()); ++i)
      vertices[i].normal += shape.normals[i] * weights_[s];
  }
  if (joints_.empty()) return;
  for (size_t i = first; i < std::min(last, mesh_.skin.size()); ++i) Skin(mesh_.skin[i], vertices[i]);
}

void Posing::Skin(const SkinWeights& skin, Vertex& vertex) const {
  const Vec3 rest = vertex.position;
  if (skin.weights[0] > 0.999f) {
    vertex.position = TransformPoint(joints_[skin.joints[0]], rest);
    vertex.normal = joints_[skin.joints[0]] * Vec4(vertex.normal, 0);
    return;
  }
  Mat4 linear(0);
  DualQuaternion blend;
  for (int i = 0; i < 4; ++i) {
    const float weight = skin.weights[i];
    if (weight == 0) continue;
    const DualQuaternion& joint = duals_[skin.joints[i]];
    // A quaternion and its negative are the same rotation, so one that points away from the sum is
    // flipped, or the two would cancel out.
    const float shortWay = glm::dot(joint.real, blend.real) < 0 ? -weight : weight;
    linear += joints_[skin.joints[i]] * weight;
    blend = {blend.real + joint.real * shortWay, blend.dual + joint.dual * shortWay, blend.valid && joint.valid};
  }
  vertex.position = TransformPoint(linear, rest);
  vertex.normal = linear * Vec4(vertex.normal, 0);
  // One scaled joint among the four leaves the linear result alone.
  if (blend.valid) vertex.position = (vertex.position + Moved(blend, rest)) * 0.5f;
}

}  // namespace nayvo
