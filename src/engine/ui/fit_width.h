#pragma once

#include "engine/scene/component.h"

namespace nayvo {

/// Scales its object down, about its pivot, while the parent is narrower than the width that it was laid out for.
class FitWidth : public Component {
 private:
  void Load(const Fields& fields) override;
  void OnEnabled() override { Fit(); }
  void OnLateFrame() override { Fit(); }
  void Fit();

  float width_ = 1080;
};

}  // namespace nayvo
