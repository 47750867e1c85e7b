#include "engine/render/fitted_pose.h"

#include <glm/geometric.hpp>

namespace nayvo {

void AppendFacing(std::span<const Vec3> positions, std::span<const uint32_t> triangles, Vec4 eye,
                  std::vector<uint32_t>& facing) {
  // The square of the cosine about a tenth of a degree past edge on.
  constexpr float kMargin = 0.002f * 0.002f;
  facing.reserve(facing.size() + triangles.size());
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const uint32_t first = triangles[i], second = triangles[i + 1], third = triangles[i + 2];
    const Vec3 a = positions[first];
    const Vec3 across = glm::cross(positions[second] - a, positions[third] - a);
    const Vec3 toEye = Vec3(eye) - a * eye.w;
    // In left-handed coordinates, a triangle that winds clockwise as seen turns its cross product towards the eye.
    const float facingness = glm::dot(across, toEye);
    if (facingness < 0 && facingness * facingness > kMargin * glm::dot(across, across) * glm::dot(toEye, toEye))
      continue;
    facing.insert(facing.end(), {first, second, third});
  }
}

bool FittedPose::Need::operator==(const Need& other) const {
  const auto same = [](std::span<const uint32_t> a, std::span<const uint32_t> b) {
    return a.data() == b.data() && a.size() == b.size();
  };
  return same(drawn, other.drawn) && twoSided == other.twoSided && caster.has_value() == other.caster.has_value() &&
         (!caster || same(*caster, *other.caster));
}

bool FittedPose::Fit(std::span<const Vertex> posed, uint64_t pose, const std::vector<Need>& needs, Vec4 eye) {
  if (pose == pose_ && needs == needs_ && eye == eye_) return false;
  pose_ = pose;
  needs_ = needs;
  eye_ = eye;
  vertices_.clear();
  indices_.clear();
  drawn_.clear();
  casters_.clear();
  // Kept for each thread, which fits one pose at a time, rather than for each pose.
  thread_local std::vector<int> placed;
  thread_local std::vector<Vec3> positions;
  thread_local std::vector<uint32_t> facing;
  placed.assign(posed.size(), -1);
  // Far fewer cache lines than the whole vertices.
  positions.resize(posed.size());
  for (size_t i = 0; i < posed.size(); ++i) positions[i] = posed[i].position;
  for (const Need& need : needs) {
    facing.clear();
    if (!need.twoSided) AppendFacing(positions, need.drawn, eye, facing);
    drawn_.push_back(Append(posed, need.twoSided ? need.drawn : std::span<const uint32_t>(facing), placed));
    casters_.push_back(need.caster ? std::optional(Append(posed, *need.caster, placed)) : std::nullopt);
  }
  return true;
}

Mesh::Section FittedPose::Append(std::span<const Vertex> posed, std::span<const uint32_t> triangles,
                                 std::vector<int>& placed) {
  const auto first = static_cast<uint32_t>(indices_.size());
  indices_.reserve(indices_.size() + triangles.size());
  for (const uint32_t index : triangles) {
    int& place = placed[index];
    if (place < 0) {
      place = static_cast<int>(vertices_.size());
      vertices_.push_back(posed[index]);
    }
    indices_.push_back(static_cast<uint32_t>(place));
  }
  return {first, static_cast<uint32_t>(triangles.size())};
}

}  // namespace nayvo
