#pragma once

#include "bake/animation/pose.h"
#include "bake/rig/skeleton.h"

/// Inverse kinematics for the right limbs. Rotations are turns away from the bind pose.
namespace nayvo::bake {

/// The turns of a two-bone limb, in the model's space.
struct LimbTurns {
  Quat upper, lower;
};

/// Bends a limb that starts at `root` so that it ends at `target`, or as near as it can reach, with its middle joint
/// towards `pole`. In the bind pose it runs straight along `direction`, and its joint would bend towards `bindPole`.
LimbTurns Reach(Vec3 root, Vec3 target, Vec3 pole, Vec2 lengths, Vec3 direction, Vec3 bindPole);

/// The turns of an arm, each against the bone before it.
struct ArmTurns {
  Quat clavicle, upper, forearm, hand;
  std::array<Quat, 2 * kFingers> fingers;
};

/// Where a bone has gone: a point of the bind pose is now at `shift + turn * point`.
struct Carry {
  Vec3 operator()(Vec3 point) const { return shift + turn * point; }
  /// The bone that hangs from this one at the bind position `joint`, turned by `worldTurn` in all.
  Carry Child(Vec3 joint, Quat worldTurn) const { return {worldTurn, (*this)(joint)-worldTurn * joint}; }
  Carry Mirrored() const { return {Quat(turn.w, turn.x, -turn.y, -turn.z), shift * Vec3(-1, 1, 1)}; }

  Quat turn = kNoRotation;
  Vec3 shift{0};
};

/// `anchor` carries the arm's place and directions, and `chest` its shoulder.
ArmTurns SolveArm(const Figure& figure, const Arm& arm, float shrug, const Carry& chest, const Carry& anchor);

}  // namespace nayvo::bake
