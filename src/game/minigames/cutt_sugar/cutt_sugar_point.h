#pragma once

#include "engine/scene/fields.h"

namespace nayvo {

/// A node of a candy's cut line, with the pieces that are dealt with when the toothpick gets there.
class CuttSugarPoint : public Component {
 public:
  /// Breaks off.
  Handle<Object> cutdownPice;
  /// Belongs to the finished shape.
  Handle<Object> finishRightPice;

 private:
  void Load(const Fields& fields) override {
    fields.Read("cutdownPice", cutdownPice);
    fields.Read("finishRightPice", finishRightPice);
  }
};

}  // namespace nayvo
