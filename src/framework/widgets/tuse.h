#pragma once

#include "engine/scene/component.h"

namespace nayvo {

/// A developer's probe for a camera: while the pointer is held, it logs the texture coordinates that a square brush
/// would cover where the pointer meets a mesh.
class Tuse : public Component {
 public:
  /// The square's side, in texture coordinates.
  float brushSize = 0.05f;

 private:
  void OnFrame() override;
};

}  // namespace nayvo
