/*
 * Turns linear progress into eased progress. The shapes from Sine to Back are written as ease-ins,
 * and Out and InOut derive the other forms from them by mirroring. Bounce and the elastic formula
 * are ease-outs already. Eased settles both ends first and then picks the shape.
 */
#include "engine/time/ease.h"

#include <cmath>
#include <numbers>

namespace nayvo {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return t * Cubic(t); }
float Quint(float t) { return t * Quart(t); }

// Dips below 0 before it rises, so an eased value leaves its range for a while: 0.5 gives about
// -0.09.
float Back(float t) {
  constexpr float kOvershoot = 1.70158f;
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float Bounce(float t) {
  const float x = t * 2.75f;
  if (x < 1) return Quad(x);
  if (x < 2) return Quad(x - 1.5f) + 0.75f;
  if (x < 2.5f) return Quad(x - 2.25f) + 0.9375f;
  return Quad(x - 2.625f) + 0.984375f;
}

float Out(float (*in)(float), float t) { return 1 - in(1 - t); }
// Quad at 0.75 gives 1 - 0.25 / 2 = 0.875.
float InOut(float (*in)(float), float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

float Eased(Ease ease, float t) {
  // A formula may miss its ends: the elastic one would give about 1.0005 at 1.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return Sine(t);
    case Ease::OutSine: return Out(Sine, t);
    case Ease::InOutSine: return InOut(Sine, t);
    case Ease::InQuad: return Quad(t);
    case Ease::OutQuad: return Out(Quad, t);
    case Ease::InOutQuad: return InOut(Quad, t);
    case Ease::InCubic: return Cubic(t);
    case Ease::OutCubic: return Out(Cubic, t);
    case Ease::InOutCubic: return InOut(Cubic, t);
    case Ease::InOutQuart: return InOut(Quart, t);
    case Ease::InQuint: return Quint(t);
    case Ease::OutQuint: return Out(Quint, t);
    case Ease::InBack: return Back(t);
    case Ease::OutBack: return Out(Back, t);
    case Ease::OutElastic: return std::exp2(-10 * t) * std::sin((10 * t - 0.75f) * 2 * kPi / 3) + 1;
    case Ease::OutBounce: return Bounce(t);
  }
  return t;
}

}  // namespace nayvo
