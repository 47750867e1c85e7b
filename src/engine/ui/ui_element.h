#pragma once

#include "engine/scene/object.h"
#include "engine/ui/draw/draw_list.h"

namespace nayvo {

/// A component that has a say in how a canvas is drawn.
class UiElement : public Component {
 public:
  /// Changes how its object and all below it are drawn. The pointer takes no notice of this.
  virtual void Affect(DrawState&) const {}
  virtual void Draw(const DrawState&, DrawList&) {}
};

}  // namespace nayvo
