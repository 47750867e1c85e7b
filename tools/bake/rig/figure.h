#pragma once

#include "bake/kit/curves.h"
#include "bake/kit/palette.h"

namespace nayvo::bake {

enum class Person { Woman, Man, Father };

// Heights that the whole cast shares, in rig units: metres before `Figure::size`.
inline constexpr float kAnkleHeight = .09f;
inline constexpr float kKneeHeight = .48f;
inline constexpr float kHipHeight = .86f;
inline constexpr float kWaistHeight = 1.01f;
inline constexpr float kShoulderHeight = 1.24f;
inline constexpr float kNeckHeight = 1.32f;
inline constexpr float kUpperArmLength = .225f;
inline constexpr float kArmLength = .43f;
inline const Vec3 kHeadCentre(0, 1.516f, .012f);
/// The way the right arm points in the bind pose.
inline const Vec3 kArmDirection = glm::normalize(Vec3(.66f, -.75f, 0));

/// The build of one of the cast. Everyone stands on y = 0 and faces +z, with the right hand at +x.
struct Figure {
  /// A place on the trunk, `ease` outside the skin. `angle` is in degrees from the front towards the right.
  Vec3 Trunk(float angle, float height, float ease) const;
  /// The same for the front of the trunk at `x`.
  Vec3 Front(float x, float height, float ease) const;
  Vec3 TrunkNormal(float angle, float height) const;
  /// The angle at which the front of the trunk has this `x`.
  float AngleAt(float x, float height, float ease) const;

  /// The axis of the right arm, `distance` from the shoulder, and the bare arm's radius there.
  Vec3 Arm(float distance) const;
  float ArmRadius(float distance) const;
  /// The axis of the right leg at `height`, and the bare leg's radius there.
  Vec3 Leg(float height) const;
  float LegRadius(float height) const;

  Person person;
  float size;       ///< Scales the finished model and its clips.
  float shoulderX;  ///< Of the right shoulder joint.
  float limbs;      ///< Thickness of the arms and neck, against hers.
  float handSize;
  Tint skin;
  Profile halfWidth, front, back;  ///< The trunk, by height.
};

const Figure& Woman();
const Figure& Man();
const Figure& Father();

}  // namespace nayvo::bake
