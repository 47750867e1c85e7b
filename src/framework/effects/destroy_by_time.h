#pragma once

#include "engine/scene/component.h"

namespace nayvo {

/// Destroys its object as soon as that is hidden.
class DestroyByTime : public Component {
 public:
  float deadTime = 3;

  /// Destroys the object after `deadTime`, for whoever starts it.
  Routine WaitForDestroy();

 private:
  void Load(const Fields& fields) override;
  void OnDisabled() override;
};

}  // namespace nayvo
