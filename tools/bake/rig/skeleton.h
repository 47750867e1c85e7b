#pragma once

#include <string>
#include <vector>

#include "bake/kit/prop.h"
#include "bake/rig/figure.h"

namespace nayvo::bake {

enum class Side { Right, Left };

inline constexpr int kFingers = 5;  ///< The thumb is finger 0.

/// The bones down the middle. `kTail` swings a ponytail.
enum TrunkBone { kRoot, kPelvis, kSpine, kChest, kNeck, kHead, kTail, kTrunkBones };

/// The bones of one side. Shoulder, elbow, hip and knee turn half as far as their joint and so keep it round; the
/// twist bone shares the hand's roll with the forearm. The drape bones flatten a skirt onto a raised leg.
enum LimbBone {
  kClavicle,
  kShoulder,
  kUpperArm,
  kElbow,
  kForearm,
  kTwist,
  kHand,
  kHip,
  kThigh,
  kKnee,
  kCalf,
  kFoot,
  kUpperDrape,
  kLowerDrape,
  kFirstFinger,
  kLimbBones = kFirstFinger + 2 * kFingers,
};

inline constexpr int kBones = kTrunkBones + 2 * static_cast<int>(kLimbBones);

constexpr int BoneOf(Side side, LimbBone bone) {
  return static_cast<int>(kTrunkBones) + (side == Side::Left ? kLimbBones : 0) + bone;
}
constexpr LimbBone FingerBone(int finger, int joint) {
  return static_cast<LimbBone>(kFirstFinger + 2 * finger + joint);
}

/// One finger of the right hand in hand space: the wrist at the origin, +y to the fingertips, +z out of the palm.
struct Finger {
  Vec3 base, middle, tip;
  float radius;
};
Finger FingerOf(int finger);

/// Where a held thing sits, in hand space.
inline const Vec3 kHoldingPoint(0, .075f, .035f);
inline const Vec3 kClavicleJoint(.02f, 1.26f, -.006f);

/// From hand space to the bind pose of the right hand.
Quat HandFrame();

/// The bones of one figure in the bind pose, parents first.
class Skeleton {
 public:
  struct Joint {
    std::string name;
    int parent = -1;
    Vec3 position{0};  ///< In the model's space, as is `rotation`.
    Quat rotation{1, 0, 0, 0};
  };

  explicit Skeleton(const Figure& figure);

  const Joint& operator[](int bone) const { return joints_[bone]; }
  /// From the model's root: "Bip001/Bip001_Pelvis".
  std::string PathOf(int bone) const;
  std::vector<std::string> Names() const;

  /// Builds the nodes of the `wanted` bones and their ancestors under `model`. Returns them by bone, null if left out.
  std::vector<Prop*> AddTo(Prop& model, std::vector<bool> wanted) const;

 private:
  void AddLimbs(const Figure& figure, Side side);

  std::vector<Joint> joints_;
};

}  // namespace nayvo::bake
