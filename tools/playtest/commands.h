#pragma once

#include "engine/core/json.h"
#include "playtest/campaign.h"

namespace nayvo {
class DesktopApp;
class DesktopShell;
}  // namespace nayvo

/// The playtest's commands. Each gets a game that is set up but not launched, and throws when play stops advancing.
namespace nayvo::playtest {

struct Run {
  Pilot& pilot;
  DesktopApp& app;
  Tally tally;
  /// The last line of output, to which a command may add.
  Json& report;

  /// Launches the game, at that level unless it is 0, and plays up to the first map or the home menu.
  DesktopShell& Launch(int level = 0);
  void AwaitLaunch();
  /// Places the best piece of each group up to that level. The room shows them when it is next loaded.
  void Furnish(int level);
  /// Goes straight to a mini-game: at the level given, else at the first of either plan that plays it, else outside the
  /// levels.
  void OpenMap(const std::string& name, int level = 0);
};

void PlayLevels(Run& run);
void PlayMap(Run& run);
void TourScreens(Run& run);
void TourRoom(Run& run);
/// Pokes at random, and fails on negative gold or on a screen that it cannot get past.
void Monkey(Run& run);
void Bench(Run& run);

}  // namespace nayvo::playtest
