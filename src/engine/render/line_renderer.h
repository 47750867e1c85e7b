#pragma once

#include "engine/render/drawable.h"

namespace nayvo {

/// A ribbon through world points that always faces the camera. Its texture repeats once a segment.
class LineRenderer : public Drawable {
 public:
  std::vector<Vec3> points;
  float width = 0.1f;
  Color color = kWhite;
  Material material = QuadBatch::DefaultMaterial();

  void Submit(const View& view, std::vector<DrawItem>& items) override;

 private:
  void Load(const Fields& fields) override;
  Vec3 HalfWidthAt(size_t point, const View& view) const;

  QuadBatch batch_;
};

}  // namespace nayvo
