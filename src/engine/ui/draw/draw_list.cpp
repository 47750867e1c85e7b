/*
 * Shapes come in as triangles in an object's space and leave Add as screen vertices with their
 * final colour. A batch grows while paint and clip stay the same. Only the last batch is tried,
 * which keeps the order of drawing.
 */
#include "engine/ui/draw/draw_list.h"

namespace nayvo {

Rect DrawState::ScreenArea(const Rect& area) const {
  const Bounds bounds = Bounds{Vec3(area.min, 0), Vec3(area.max, 0)}.Transformed(toScreen);
  return {bounds.min, bounds.max};
}

// Tests the box around a turned rectangle, so one just outside may still pass; merely touching the
// clip does not count.
bool DrawState::Shows(const Rect& area) const {
  const Rect screen = ScreenArea(area);
  return screen.min.x < clip.max.x && screen.min.y < clip.max.y && screen.max.x > clip.min.x &&
         screen.max.y > clip.min.y;
}

void AddQuad(std::vector<Corner>& triangles, const Rect& area, const Rect& uv) {
  const Corner bottomLeft{area.min, uv.min};
  const Corner topLeft{{area.min.x, area.max.y}, {uv.min.x, uv.max.y}};
  const Corner topRight{area.max, uv.max};
  const Corner bottomRight{{area.max.x, area.min.y}, {uv.max.x, uv.min.y}};
  triangles.insert(triangles.end(), {bottomLeft, topLeft, topRight, bottomLeft, topRight, bottomRight});
}

void DrawList::Add(const DrawState& state, const Paint& paint, std::span<const Corner> triangles, Color color,
                   bool additive) {
  color *= state.tint;
  if (triangles.empty() || color.a <= 0) return;
  const bool joins = !batches.empty() && batches.back().paint == paint && batches.back().clip.min == state.clip.min &&
                     batches.back().clip.max == state.clip.max;
  // `first` is the vertex count before these corners go in, so this must precede the loop.
  if (!joins) batches.push_back({paint, state.clip, vertices.size()});
  batches.back().count += triangles.size();

  // Red at alpha 0.5 becomes (0.5, 0, 0, 0.5), or (0.5, 0, 0, 0) when additive, so both kinds can
  // share a batch.
  const Color premultiplied(Vec3(color) * color.a, additive ? 0 : color.a);
  for (const Corner& corner : triangles) {
    vertices.push_back({TransformPoint(state.toScreen, Vec3(corner.position, 0)), corner.uv, premultiplied});
  }
}

}  // namespace nayvo
