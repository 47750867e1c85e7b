#pragma once

#include <array>

#include "bake/rig/face.h"
#include "engine/core/math.h"

/// Limbs are described as if they were the right one: x counts outwards from the middle of the body, so that one
/// description serves both sides. Places are in her proportions and are fitted to the men.
namespace nayvo::bake {

/// How the fingers are held: 0 is straight and 1 curled tight.
struct Grip {
  std::array<float, 4> fingers{.15f, .22f, .3f, .38f};
  float thumb = .38f;  ///< -1 sticks out, 1 folds over the fingers.
  float spread = .3f;  ///< 0 holds the fingers together.
};

namespace grip {
inline constexpr Grip kRelaxed{};
inline constexpr Grip kOpen{{0, 0, .03f, .06f}, 0, 1};
inline constexpr Grip kFlat{{.04f, .04f, .04f, .04f}, .25f, 0};
inline constexpr Grip kCupped{{.42f, .46f, .5f, .54f}, .45f, .2f};
inline constexpr Grip kPinch{{.55f, .5f, .3f, .2f}, .7f, .4f};
inline constexpr Grip kFist{{1, 1, 1, 1}, 1, 0};
inline constexpr Grip kThumbUp{{1, 1, 1, 1}, -1, 0};
inline constexpr Grip kPointing{{0, 1, 1, 1}, .9f, .2f};
inline constexpr Grip kVictory{{0, 0, 1, 1}, 1, 2};
}  // namespace grip

/// What a hand's place and directions move with. They are given as on the upright bind pose.
enum class Anchor {
  Chest,
  Head,
  Hips,
  Floor,  ///< Stays put while the body moves, and is in true metres for everyone: for tables and props.
};

struct Arm {
  /// The same arm with the hand moved.
  Arm Moved(Vec3 offset) const;
  Arm With(const Grip& newGrip) const;

  Vec3 at{.232f, .828f, .02f};  ///< The wrist.
  Vec3 fingers{0};              ///< Where they point. Zero carries on from the forearm.
  Vec3 palm{-1, 0, -.25f};      ///< Where it faces.
  Vec3 elbow{.3f, 0, -1};       ///< Where it sticks out.
  Grip grip;
  Anchor anchor = Anchor::Chest;
  bool holding = false;  ///< `at` is the hand's holding point instead of the wrist. Needs `fingers`.
};

struct Leg {
  Vec3 at{.082f, .09f, 0};  ///< The ankle, which is .09 above a flat sole.
  Vec3 turn{0, 7, 0};       ///< Of the foot.
  Vec3 knee{0, .15f, 1};    ///< Where it points, turned along with the foot.
};

/// One moment of a whole body. Each call returns a changed copy, so that poses are built from one another.
struct Pose {
  Pose Shifted(Vec3 by) const;
  Pose Hips(Vec3 degrees) const;
  Pose Chest(Vec3 degrees) const;
  Pose Head(Vec3 degrees) const;
  Pose Right(const Arm& arm) const;
  Pose Left(const Arm& arm) const;
  Pose Arms(const Arm& both) const { return Right(both).Left(both); }
  Pose Legs(const Leg& right, const Leg& left) const;
  Pose Shrug(float amount) const;
  Pose Feeling(const Face& expression) const;
  /// Carries the whole body, feet and all: to jump, to turn round or to lie down.
  Pose Placed(Vec3 at, Vec3 degrees = Vec3(0)) const;
  /// The same pose, left for right.
  Pose Mirrored() const;

  Vec3 place{0}, facing{0};
  Vec3 shift{0, -.001f, 0};  ///< Of the hips, over feet that stay.
  /// Euler angles, each against the floor and not against the part below: a level head stays level as the chest bows.
  Vec3 hips{0}, chest{0}, head{0};
  float shrug = 0;
  std::array<Arm, 2> arms;  ///< Right, then left.
  std::array<Leg, 2> legs;
  Face face;
};

}  // namespace nayvo::bake
