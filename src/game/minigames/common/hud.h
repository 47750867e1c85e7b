#pragma once

#include <string>

#include "framework/map_base.h"
#include "framework/ui/base_view.h"

namespace nayvo {

/// The window of a mini-game. It is kept hidden between levels, and then still hears the other games' messages.
class Hud : public BaseView {
 protected:
  bool IsShown() const { return GetObject().IsActive(); }
  /// Writes the day into the text at, or below, that child.
  void WriteLevelLabel(std::string_view child = "Level") const;

  /// The map in play, or null when it is another game's.
  template <class Game>
  static Game* Playing() {
    return dynamic_cast<Game*>(MapBase::ins.Get());
  }
};

}  // namespace nayvo
