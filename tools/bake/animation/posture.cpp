/*
 * Works out where the bones of a figure are at one moment of a motion. The constructor does all
 * the work: the trunk is turned first, then arms and legs are solved against it, and the face is
 * chosen last. A bone is placed on its carrier, so the order of the Turn calls must run from
 * parent to child. Left limbs are mirrored into the right-handed solvers and their answers
 * mirrored back. Head, hands and tail read the motion a little earlier than the rest, which makes
 * them trail.
 */
#include "bake/animation/posture.h"

namespace nayvo::bake {
namespace {

// Loose parts arrive after the body does.
constexpr float kHeadLag = .04f;
constexpr float kHandLag = .05f;
constexpr float kTailLag = .16f;

template <class T>
T Mixed(const Motion::Between& between, T Pose::* field) {
  return Lerp(between.from.*field, between.to.*field, between.share);
}

// Gives the bones between two larger parts half of the bend, so that a joint is spread over more
// than one bone.
Quat Halfway(Quat from, Quat to) { return glm::slerp(from, to, .5f); }

}  // namespace

Posture::Posture(const Figure& figure, const Skeleton& skeleton, const Motion& motion, float time)
    : figure_(figure), skeleton_(skeleton), motion_(motion), time_(time) {
  // The limbs read the pelvis, chest, head and floor that this fills in, so it has to run before
  // them.
  PoseTrunk();
  for (const Side side : {Side::Right, Side::Left}) {
    PoseArm(side);
    PoseLeg(side);
  }
  const Motion::Between now = motion.At(time);
  // The face changes as a whole at a share of .35, and the brows are then blended over it. At a
  // share of .5 the new face already shows, with its brows halfway.
  face_ = now.share < .35f ? now.from.face : now.to.face;
  for (float Face::* brow : {&Face::browLift, &Face::browTilt, &Face::browSkew}) {
    face_.*brow = Lerp(now.from.face.*brow, now.to.face.*brow, now.share);
  }
}

// Takes a turn against the world, not against the parent. The carrier must have its final value by
// now, because later changes to it do not reach this bone.
void Posture::Turn(int bone, Quat worldTurn) {
  bones_[bone] = Carrier(bone).Child(skeleton_[bone].position, glm::normalize(worldTurn));
}

// Where the skeleton hangs the clavicles on the neck, this moves them to the chest, so that a nod
// does not drag the shoulders along. The head is exempt and stays on the neck.
const Carry& Posture::Carrier(int bone) const {
  const int parent = skeleton_[bone].parent;
  return bones_[parent == kNeck && bone != kHead ? kChest : parent];
}

void Posture::PoseTrunk() {
  const Motion::Between now = motion_.At(time_);
  // Place is divided by the figure's size to get rig units: .5 on a figure of size 1.25 becomes
  // .4. The floor has to be set before the root, which is placed through it.
  floor_ = {FromEuler(Mixed(now, &Pose::facing)), Mixed(now, &Pose::place) / figure_.size};
  bones_[kRoot] = {floor_.turn, floor_(Mixed(now, &Pose::shift))};
  const Quat hips = floor_.turn * FromEuler(Mixed(now, &Pose::hips));
  const Quat chest = floor_.turn * FromEuler(Mixed(now, &Pose::chest));
  const Quat head = floor_.turn * FromEuler(Mixed(motion_.At(time_ - kHeadLag), &Pose::head));
  Turn(kPelvis, hips);
  Turn(kSpine, Halfway(hips, chest));
  Turn(kChest, chest);
  Turn(kNeck, Halfway(chest, head));
  Turn(kHead, head);

  // A ponytail hangs more upright than the head, and trails behind wherever the body has just gone.
  const Motion::Between before = motion_.At(time_ - kTailLag);
  const Vec3 travel =
      Mixed(now, &Pose::shift) + Mixed(now, &Pose::place) - Mixed(before, &Pose::shift) - Mixed(before, &Pose::place);
  // Turns the travel of the last .16 seconds into degrees. Going .05 forwards swings the tail by
  // .05 * 160 = 8, and going .05 sideways by 16. The clamp keeps a jump or a quick turn of pace
  // from flinging it further.
  const Vec3 swing =
      glm::clamp(Vec3(travel.z - travel.y * 1.5f, 0, -travel.x * 2) * 160.f, Vec3(-4, 0, -20), Vec3(25, 0, 20));
  Turn(kTail, floor_.turn * FromEuler(Mixed(before, &Pose::head) * Vec3(.5f, 1, .3f) + swing));
}

/// Both poses are solved on the body as it is now, and their joints blended, which moves the hand along an arc.
ArmTurns Posture::ArmAt(Side side, float lag) const {
  // The lag changes which poses are read, while the anchors below are the bones at the present
  // time. A late hand therefore still belongs to the current body.
  const Motion::Between between = motion_.At(time_ - lag);
  const auto solve = [&](const Pose& pose) {
    const Arm& arm = pose.arms[static_cast<int>(side)];
    // Indexed by Anchor, so the order must match that enum: chest, head, hips, floor.
    const std::array anchors = {bones_[kChest], bones_[kHead], bones_[kPelvis], floor_};
    return SolveArm(figure_, arm, pose.shrug, Sided(side, bones_[kChest]),
                    Sided(side, anchors[static_cast<int>(arm.anchor)]));
  };
  ArmTurns turns = solve(between.from);
  const ArmTurns next = solve(between.to);
  for (Quat ArmTurns::* joint : {&ArmTurns::clavicle, &ArmTurns::upper, &ArmTurns::forearm, &ArmTurns::hand}) {
    turns.*joint = glm::slerp(turns.*joint, next.*joint, between.share);
  }
  // slerp carries on past its end for a share outside 0 to 1. The clamp keeps the fingers from
  // bending beyond their grip, while the larger joints may overshoot.
  for (size_t i = 0; i < turns.fingers.size(); ++i) {
    turns.fingers[i] = glm::slerp(turns.fingers[i], next.fingers[i], Clamp01(between.share));
  }
  return turns;
}

void Posture::PoseArm(Side side) {
  const ArmTurns arm = ArmAt(side, 0);
  const ArmTurns late = ArmAt(side, kHandLag);
  const auto bend = [&](LimbBone bone, Quat local) {
    const int index = BoneOf(side, bone);
    Turn(index, Carrier(index).turn * Sided(side, local));
  };
  // Keeps the part of the hand's turn that runs about the length of the arm, by projecting the
  // quaternion's vector part onto that direction. The twist bone below takes .6 of it, so that the
  // skin does not wring at the wrist. The direction must have unit length.
  const Vec3 roll = kArmDirection * glm::dot(Vec3(late.hand.x, late.hand.y, late.hand.z), kArmDirection);
  bend(kClavicle, arm.clavicle);
  bend(kShoulder, Halfway(kNoRotation, arm.upper));
  bend(kUpperArm, arm.upper);
  bend(kElbow, Halfway(kNoRotation, arm.forearm));
  bend(kForearm, arm.forearm);
  bend(kTwist, glm::slerp(kNoRotation, glm::normalize(Quat(late.hand.w, roll)), .6f));
  bend(kHand, late.hand);
  // Two joints per finger lie next to each other in the list: entry 5 is joint 1 of finger 2.
  for (int i = 0; i < 2 * kFingers; ++i) bend(FingerBone(i / 2, i % 2), late.fingers[i]);
}

void Posture::PoseLeg(Side side) {
  constexpr float kHighestStep = .05f;
  const Motion::Between now = motion_.At(time_);
  const Leg& from = now.from.legs[static_cast<int>(side)];
  const Leg& to = now.to.legs[static_cast<int>(side)];
  // Clamped because the sine below turns negative past 1 and would push the foot under the floor.
  // A step of .1 lifts the foot by .03 midway, and steps from about .167 on reach the cap of .05.
  const float share = Clamp01(now.share);
  // A foot that has somewhere to go steps there instead of sliding.
  const float lift = std::min(glm::distance(from.at, to.at) * .3f, kHighestStep) * std::sin(share * kPi);
  const Vec3 turn = Lerp(from.turn, to.turn, share);

  const Carry floor = Sided(side, floor_);
  const Vec3 hip = figure_.Leg(kHipHeight), knee = figure_.Leg(kKneeHeight), ankle = figure_.Leg(kAnkleHeight);
  // The knee follows .7 of the foot's turn about the vertical: a foot turned out by 10 degrees
  // takes the knee 7 degrees with it.
  const Vec3 pole = floor.turn * AngleAxis(turn.y * .7f, kUp) * Lerp(from.knee, to.knee, share);
  const LimbTurns limb = Reach(Sided(side, bones_[kPelvis])(hip), floor(Lerp(from.at, to.at, share) + kUp * lift), pole,
                               {glm::distance(hip, knee), glm::distance(knee, ankle)}, ankle - hip, kForward);
  const Quat thigh = Sided(side, limb.upper);
  const Quat calf = Sided(side, limb.lower);
  Turn(BoneOf(side, kHip), Halfway(bones_[kPelvis].turn, thigh));
  Turn(BoneOf(side, kThigh), thigh);
  Turn(BoneOf(side, kKnee), Halfway(thigh, calf));
  Turn(BoneOf(side, kCalf), calf);
  Turn(BoneOf(side, kUpperDrape), thigh);
  Turn(BoneOf(side, kLowerDrape), calf);
  // The foot is turned against the floor and not the calf, so the sole keeps its angle however the
  // leg bends.
  Turn(BoneOf(side, kFoot), Sided(side, floor.turn * FromEuler(turn)));
}

// `upright` is 1 for a standing thigh and 0 for a level one. The depth starts to shrink at about
// 14 degrees of tilt and reaches .48 at about 63.
float Posture::SkirtDepth(Side side) const {
  const float upright = (bones_[BoneOf(side, kThigh)].turn * kUp).y;
  return glm::mix(1.f, .48f, Ramp(.97f, .45f, upright));
}

// The skew raises one brow and lowers the other: a lift of .5 with a skew of .25 gives .75 on the
// right and .25 on the left. The turn is worked out for the right side and mirrored for the left.
Quat Posture::BrowTurn(Side side) const {
  const Vec3 throughBrow = glm::normalize(Vec3(.062f, .036f, .128f));
  const float lift = face_.browLift + (side == Side::Right ? face_.browSkew : -face_.browSkew);
  return Sided(side,
               AngleAxis(-4 * lift, kRight) * AngleAxis(-(face_.browTilt > 0 ? 25 : 17) * face_.browTilt, throughBrow));
}

}  // namespace nayvo::bake
