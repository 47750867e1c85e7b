#pragma once

#include "engine/scene/component.h"

namespace nayvo {

/// A badge whose image shows when the gold held buys something of its kind. It looks each time it is enabled.
class Mark : public Component {
 public:
  enum class Type { None, Furniture, Skin };

  Type type = Type::None;

 private:
  void Load(const Fields& fields) override;
  void OnEnabled() override;
};

}  // namespace nayvo
