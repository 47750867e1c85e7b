#pragma once

#include "engine/scene/object.h"

namespace nayvo {

/// Lines up its active children that have a Rect, left to right or top to bottom, around the middle of its rectangle.
class Stack : public Component {
 public:
  bool vertical = false;
  float spacing = 0;
  /// Makes its own rectangle as long as the line, as the content of a scroll view needs.
  bool grows = false;

  /// Runs by itself late in every frame.
  void Arrange();

 private:
  void Load(const Fields& fields) override;
  void OnEnabled() override { Arrange(); }
  void OnLateFrame() override { Arrange(); }
};

}  // namespace nayvo
