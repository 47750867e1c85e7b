/*
 * Rebuilds a ribbon of quads for each view, since its sideways direction depends on where it is
 * seen from. Fewer than two points make no corners, and the batch then adds no draw call.
 */
#include "engine/render/line_renderer.h"

#include "engine/scene/fields.h"

namespace nayvo {

NAYVO_COMPONENT(LineRenderer);

void LineRenderer::Load(const Fields& fields) {
  fields.Read("points", points);
  fields.Read("width", width);
  fields.Read("color", color);
  fields.Read("material", material);
}

Vec3 LineRenderer::HalfWidthAt(size_t point, const View& view) const {
  // An inner point uses the line between its two neighbours, an end point its only segment. Both
  // segments that meet at a point thus get the same offset and join without a gap.
  const Vec3 along = points[std::min(point + 1, points.size() - 1)] - points[point > 0 ? point - 1 : 0];
  const Vec3 across = glm::cross(along, view.orthographic ? view.rotation * kForward : points[point] - view.position);
  // Normalizing a zero vector would give NaN, so where the line points straight at the eye the
  // ribbon shrinks to no width.
  return glm::length(across) > 0 ? glm::normalize(across) * (width / 2) : Vec3(0);
}

void LineRenderer::Submit(const View& view, std::vector<DrawItem>& items) {
  std::vector<Vertex> corners;
  for (size_t i = 1; i < points.size(); ++i) {
    const Vec3 from = HalfWidthAt(i - 1, view);
    const Vec3 to = HalfWidthAt(i, view);
    corners.push_back({.position = points[i - 1] + from, .color = color, .uv = {0, 0}});
    corners.push_back({.position = points[i] + to, .color = color, .uv = {1, 0}});
    corners.push_back({.position = points[i] - to, .color = color, .uv = {1, 1}});
    corners.push_back({.position = points[i - 1] - from, .color = color, .uv = {0, 1}});
  }
  batch_.Submit(corners, material, items);
}

}  // namespace nayvo
