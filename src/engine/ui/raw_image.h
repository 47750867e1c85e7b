#pragma once

#include "engine/ui/graphic.h"

namespace nayvo {

/// Stretches any texture over its rectangle, such as one that a camera draws into. Without one it shows nothing.
class RawImage : public Graphic {
 public:
  std::shared_ptr<Texture> texture;

  void Draw(const DrawState& state, DrawList& list) override;

 private:
  void Load(const Fields& fields) override;
};

}  // namespace nayvo
