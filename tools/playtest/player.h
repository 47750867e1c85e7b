#pragma once

#include "framework/map_base.h"
#include "playtest/pilot.h"

namespace nayvo::playtest {

/// Plays one mini-game. It is named after the map, as GuessPlayer is, and registered with NAYVO_REGISTER(Player, ...).
class Player {
 public:
  virtual ~Player() = default;

  virtual bool CanLose() const { return false; }
  /// Starts on a fresh map, and returns once it has nothing more to press. The caller waits for the result.
  virtual void Play(Pilot& pilot, MapBase& map, bool lose) = 0;
};

}  // namespace nayvo::playtest
