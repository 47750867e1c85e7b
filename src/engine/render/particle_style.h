#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/time/curve.h"

namespace nayvo {

class Fields;

/// How particles are born and how they move. A Vec2 is a range to draw from; a template may give one number.
/// Lengths are in the emitter's own space, so an effect scales with its object.
struct ParticleStyle {
  /// The emitter waits `delay`, lets out `burst` at once, then `rate` a second for `duration`, and may start over.
  float delay = 0;
  int burst = 0;
  float rate = 0;
  float duration = 1;
  bool loops = false;
  /// Starts as if it had already run for a particle's lifetime.
  bool prewarm = false;

  /// Particles start anywhere in this box, then `radius` along their way.
  Vec3 box{0};
  float radius = 0;
  Vec3 direction = kUp;
  /// Degrees off the direction: 180 is every way.
  float spread = 180;
  /// Keeps the spread in the emitter's xy plane, as effects in the UI want.
  bool flat = false;
  /// Particles stay behind when the emitter moves on.
  bool worldSpace = false;

  Vec2 lifetime{1};
  Vec2 speed{1};
  Vec2 size{0.1f};
  /// Degrees, and degrees a second.
  Vec2 angle{0};
  Vec2 spin{0};
  /// Each particle takes one of these.
  std::vector<Color> colors{kWhite};
  /// Columns and rows of the texture; each particle takes one cell.
  Vec2 tiles{1};

  /// Pulls down in world space, whichever way the emitter is turned.
  float gravity = 0;
  /// The share of its speed that a particle loses a second.
  float drag = 0;
  /// How far it weaves from side to side.
  float sway = 0;
  /// Turns a second of a confetti-like tumble.
  float flutter = 0;
  /// Above 0 it points along its way, longer by this share.
  float stretch = 0;
  /// Factors over a life from 0 to 1.
  Curve sizeOverLife = Curve::Linear({{0, 1}});
  Curve alphaOverLife = Curve::Linear({{0.7f, 1}, {1, 0}});

  void Load(const Fields& fields);
};

}  // namespace nayvo
