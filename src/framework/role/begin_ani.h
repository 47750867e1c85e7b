#pragma once

#include "engine/scene/component.h"

namespace nayvo {

/// Plays a state of its object's animator whenever the object is shown.
class BeginAni : public Component {
 public:
  std::string name;

 private:
  void Load(const Fields& fields) override;
  void OnEnabled() override;
};

}  // namespace nayvo
