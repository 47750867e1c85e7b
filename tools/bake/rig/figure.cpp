/*
 * Turns a few profiles into places on a body, and holds the numbers for three bodies. The trunk is
 * a closed curve at each height, sized by halfWidth, front and back. Trunk moves out from it along
 * TrunkNormal, and Front first asks AngleAt which angle gives the wanted x. Arms and legs are
 * straight axes with a radius looked up along them, for the right side only, so callers mirror
 * them for the left.
 */
#include "bake/rig/figure.h"

namespace nayvo::bake {
namespace {

/// A little squarer than an ellipse.
Vec3 BareTrunk(const Figure& figure, float angle, float height) {
  // An exponent of 2 would give an ellipse; at 2.35 a 45 degree direction reaches .745 of each
  // half axis instead of .707.
  constexpr float kSquareness = 2.35f;
  const Vec2 direction(std::sin(glm::radians(angle)), std::cos(glm::radians(angle)));
  const Vec2 powers = glm::pow(glm::abs(direction), Vec2(kSquareness));
  const Vec2 unit = direction / std::pow(powers.x + powers.y, 1 / kSquareness);
  // The curve is centred between front and back, so angle 0 lands on z = front and 180 on z =
  // -back. With .066 and .064, the depth is .065 and the centre .001.
  const float depth = (figure.front(height) + figure.back(height)) / 2;
  return {unit.x * figure.halfWidth(height), height, figure.front(height) - depth + unit.y * depth};
}

}  // namespace

Vec3 Figure::TrunkNormal(float angle, float height) const {
  constexpr float kRise = .008f;
  const Vec3 around = BareTrunk(*this, angle + 1, height) - BareTrunk(*this, angle - 1, height);
  const Vec3 up = BareTrunk(*this, angle, height + kRise) - BareTrunk(*this, angle, height - kRise);
  // The order matters: at the front, around runs along +x and up along +y, which gives +z, out of
  // the body.
  return glm::normalize(glm::cross(around, up));
}

Vec3 Figure::Trunk(float angle, float height, float ease) const {
  return BareTrunk(*this, angle, height) + TrunkNormal(angle, height) * ease;
}

float Figure::AngleAt(float x, float height, float ease) const {
  // Halving steps from 45 degrees search between -90 and 90, to about .01 degree. This needs x to
  // grow with the angle; an x wider than the trunk ends near 90 on its side.
  float angle = 0;
  for (float step = 45; step > .01f; step /= 2) angle += Trunk(angle, height, ease).x < x ? step : -step;
  return angle;
}

Vec3 Figure::Front(float x, float height, float ease) const { return Trunk(AngleAt(x, height, ease), height, ease); }

Vec3 Figure::Arm(float distance) const { return Vec3(shoulderX, kShoulderHeight, -.006f) + kArmDirection * distance; }

float Figure::ArmRadius(float distance) const {
  static const Profile kRadius{{0, .036f}, {.07f, .035f}, {.21f, .0275f}, {.27f, .029f}, {.41f, .0195f}, {.45f, .019f}};
  return kRadius(distance) * limbs;
}

Vec3 Figure::Leg(float height) const {
  const float hipX = person == Person::Woman ? .068f : .073f;
  // The legs stand apart: x goes from .105 at the ankle to hipX at the hip, and the same line
  // continues beyond both.
  return {glm::mix(.105f, hipX, (height - kAnkleHeight) / (kHipHeight - kAnkleHeight)), height, -.004f};
}

float Figure::LegRadius(float height) const {
  static const Profile kRadius{{.05f, .027f}, {.13f, .025f}, {.35f, .045f}, {.46f, .042f}, {.6f, .053f}, {.8f, .064f}};
  return kRadius(height) * (person == Person::Woman ? 1 : 1.06f);
}

const Figure& Woman() {
  static const Figure kWoman{
      .person = Person::Woman,
      .size = 1,
      .shoulderX = .124f,
      .limbs = 1,
      .handSize = 1.04f,
      .skin = 0xffd0b0,
      .halfWidth = {{.76f, .134f},
                    {.86f, .134f},
                    {.93f, .118f},
                    {1.02f, .087f},
                    {1.12f, .096f},
                    {1.2f, .107f},
                    {1.25f, .116f},
                    {1.278f, .102f},
                    {1.3f, .06f},
                    {1.325f, .034f}},
      .front = {{.76f, .064f},
                {.9f, .076f},
                {1.02f, .066f},
                {1.08f, .072f},
                {1.16f, .093f},
                {1.26f, .058f},
                {1.325f, .026f}},
      .back = {{.76f, .072f}, {.87f, .098f}, {1.02f, .064f}, {1.2f, .074f}, {1.275f, .06f}, {1.325f, .041f}},
  };
  return kWoman;
}

const Figure& Man() {
  static const Figure kMan{
      .person = Person::Man,
      .size = 1.06f,
      .shoulderX = .157f,
      .limbs = 1.22f,
      .handSize = 1.2f,
      .skin = 0xf2b98e,
      .halfWidth = {{.76f, .134f},
                    {.88f, .131f},
                    {1, .12f},
                    {1.17f, .135f},
                    {1.25f, .148f},
                    {1.284f, .132f},
                    {1.308f, .074f},
                    {1.33f, .042f}},
      .front = {{.76f, .07f}, {.9f, .084f}, {1, .084f}, {1.17f, .096f}, {1.26f, .072f}, {1.33f, .034f}},
      .back = {{.76f, .074f}, {.87f, .092f}, {1.02f, .08f}, {1.2f, .09f}, {1.28f, .072f}, {1.33f, .05f}},
  };
  return kMan;
}

const Figure& Father() {
  // The belly is in the front profile, .156 at height 1 against .084 for Man, and whatever is
  // placed with Front or Trunk moves out with it.
  static const Figure kFather{
      .person = Person::Father,
      .size = 1,
      .shoulderX = .157f,
      .limbs = 1.25f,
      .handSize = 1.22f,
      .skin = 0xffcba6,
      .halfWidth = {{.76f, .138f},
                    {.88f, .146f},
                    {1, .157f},
                    {1.17f, .142f},
                    {1.25f, .146f},
                    {1.284f, .128f},
                    {1.308f, .074f},
                    {1.33f, .043f}},
      .front = {{.76f, .072f}, {.88f, .116f}, {1, .156f}, {1.17f, .118f}, {1.26f, .076f}, {1.33f, .035f}},
      .back = {{.76f, .076f}, {.87f, .1f}, {1.02f, .1f}, {1.2f, .1f}, {1.28f, .076f}, {1.33f, .051f}},
  };
  return kFather;
}

}  // namespace nayvo::bake
