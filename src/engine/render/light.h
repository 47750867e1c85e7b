#pragma once

#include "engine/scene/object.h"

namespace nayvo {

/// The sun. A camera uses the newest running light whose layer it draws, or these defaults when there is none.
/// The shadow map covers a ball around the light's position.
class Light : public Component {
 public:
  /// Points at the light, in world space.
  Vec3 direction{0.15f, 0.78f, -0.66f};
  /// Tints everything that is lit.
  Color color = kWhite;
  /// 0 casts no shadows.
  float shadowRadius = 0;

 private:
  void Load(const Fields& fields) override;
  void OnEnabled() override;
  void OnDisabled() override;
};

}  // namespace nayvo
