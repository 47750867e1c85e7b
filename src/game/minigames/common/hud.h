#pragma once

#include <string>

#include "framework/map_base.h"
#include "framework/ui/base_view.h"
#include "framework/ui/event_handle.h"

namespace nayvo {

/// The window of a mini-game. It is kept hidden between levels, and then still hears the other games' messages.
class Hud : public BaseView {
 protected:
  bool IsShown() const { return GetObject().IsActive(); }
  /// Writes the day into the text at, or below, the plate.
  static void WriteLevelLabel(Object& plate);
  void WriteLevelLabel(std::string_view child = "Level") const { WriteLevelLabel(GetObject().Child(child)); }

  /// The map in play, or null when it is another game's.
  template <class Game>
  static Game* Playing() {
    return dynamic_cast<Game*>(MapBase::ins.Get());
  }

  /// Hands one kind of pointer event on an area to the map in play, when that is this game's.
  template <class Event, class Game>
  static void Forward(Object& area, void (Game::*handler)()) {
    EventHandle::Add<Event>(area, [handler] {
      if (Game* game = Playing<Game>()) (game->*handler)();
    });
  }
};

}  // namespace nayvo
