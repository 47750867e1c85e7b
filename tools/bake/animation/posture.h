#pragma once

#include "bake/animation/limb_solver.h"
#include "bake/animation/motion.h"

namespace nayvo::bake {

/// Every bone of a figure at one moment of a motion, in rig units.
class Posture {
 public:
  Posture(const Figure& figure, const Skeleton& skeleton, const Motion& motion, float time);

  const Carry& operator[](int bone) const { return bones_[bone]; }
  const Face& Expression() const { return face_; }
  /// The share of its depth that a skirt keeps: it falls flat as the thigh comes level.
  float SkirtDepth(Side side) const;
  /// The turn of a brow's node, which pivots on the centre of the head.
  Quat BrowTurn(Side side) const;

 private:
  void Turn(int bone, Quat worldTurn);
  /// The bone's parent, except that everyone's clavicles ride on the chest.
  const Carry& Carrier(int bone) const;
  void PoseTrunk();
  void PoseArm(Side side);
  void PoseLeg(Side side);
  ArmTurns ArmAt(Side side, float lag) const;
  /// What the right-handed solvers see of a bone, or their answer as the bone must take it.
  static Carry Sided(Side side, const Carry& carry) { return side == Side::Left ? carry.Mirrored() : carry; }
  static Quat Sided(Side side, Quat turn) { return Sided(side, Carry{turn}).turn; }

  const Figure& figure_;
  const Skeleton& skeleton_;
  const Motion& motion_;
  float time_;
  Carry floor_;
  std::array<Carry, kBones> bones_;
  Face face_;
};

}  // namespace nayvo::bake
