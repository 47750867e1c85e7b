#pragma once

#include <string>
#include <vector>

#include "bake/kit/studio.h"

namespace nayvo::bake {

/// What to put on a sheet: a picture for every subject, state, angle and frame, in that order.
struct SheetPlan {
  /// Templates or models. "A+B" shows two together.
  std::vector<std::string> subjects;
  /// Given to every animator. By default they keep their own.
  std::string controller;
  /// Animator states, or "all". With none, the default state shows.
  std::vector<std::string> states;
  std::vector<float> yaws{-25};
  int frames = 1;
  /// Seconds that the frames are spread over. By default, the length of the state.
  float seconds = 0;
  /// By default a row holds the frames of a strip, or as many pictures as suit a screen.
  int columns = 0;
  Shot shot{.background = Rgb(0xfdeee0)};
};

/// Draws the plan from the baked resources. Components that only the game knows are left out.
Bitmap ContactSheet(const SheetPlan& plan);

}  // namespace nayvo::bake
