#pragma once

#include "framework/map_base.h"
#include "support/frames.h"
#include "support/game.h"

/// For tests of the mini-games, once the game is launched.
namespace nayvo::test {

/// Loads a level and runs the frames until play has started.
MapBase& OpenLevel(int level);
/// The same for a map that no level plays.
MapBase& OpenMap(const std::string& name);

template <class Game>
Game& OpenLevel(int level) {
  return dynamic_cast<Game&>(OpenLevel(level));
}

/// The object at a path that starts with the name of a window. Throws when there is none.
Object& Ui(const std::string& path);
bool IsShown(const std::string& uiPath);
/// Where the main camera shows an object of the scene.
Vec2 ScreenPointOf(const Object& object);

}  // namespace nayvo::test
