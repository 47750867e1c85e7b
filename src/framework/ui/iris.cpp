/*
 * Plays the steps of a transition by driving values of the mask's material with a tween from 0 to
 * 1. The circle steps first set its centre and measure the radius they need, while the fade leaves
 * both alone.
 */
#include "framework/ui/iris.h"

#include "engine/app/input.h"

namespace nayvo::Iris {
namespace {

constexpr float kStepSeconds = 0.7f;

Tween Step(Image& mask, std::function<void(Material&, float)> apply) {
  Material& material = mask.material.value();
  return Tweens::Value(mask, 0.f, 1.f, kStepSeconds, [&material, apply](float t) { apply(material, t); })
      .SetEase(Ease::OutCubic);
}

/// Answers the radius that reaches the screen's farthest corner.
float CenterOn(Image& mask, Vec2 point) {
  mask.material.value().SetFloat("_CenterX", point.x);
  mask.material.value().SetFloat("_CenterY", point.y);
  // On a screen of 1920 by 1080, the point (400, 300) gives the longer sides 1520 and 780, so a
  // radius of about 1708.
  return glm::length(glm::max(point, Screen::Size() - point));
}

}  // namespace

Tween Close(Image& mask, Vec2 point) {
  // The capture calls CenterOn at once, so the centre is in place before the tween's first value.
  return Step(mask, [radius = CenterOn(mask, point)](Material& material, float t) {
    material.SetFloat("_Radius", Lerp(radius, 0.f, t));
    material.SetFloat("_Alpha", t);
  });
}

Tween Open(Image& mask, Vec2 point) {
  return Step(mask, [radius = CenterOn(mask, point)](Material& material, float t) {
    material.SetFloat("_Radius", radius * t);
  });
}

Tween Fade(Image& mask, float from, float to) {
  return Step(mask, [from, to](Material& material, float t) { material.SetFloat("_Alpha", Lerp(from, to, t)); });
}

}  // namespace nayvo::Iris
