#pragma once

#include "engine/render/drawable.h"

namespace nayvo {

/// A soft shadow on the level of its object's origin, at every quality but Low. It scales with the object.
class BlobShadow : public Drawable {
 public:
  /// Half the width and the depth.
  Vec2 radius{0.36f, 0.3f};
  Color color = Rgb(0x6B3A55, 0.36f);
  /// Above the origin, to clear a rug.
  float height = 0.03f;
  /// What it stays under, such as a pelvis; by default its own object.
  Handle<Object> follow;

  void Submit(const View& view, std::vector<DrawItem>& items) override;

 private:
  void Load(const Fields& fields) override;

  Material material_ = QuadBatch::DefaultMaterial();
  QuadBatch batch_;
};

}  // namespace nayvo
