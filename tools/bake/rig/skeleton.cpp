/*
 * Places the bones of a figure in the bind pose and builds them as nested nodes. The constructor
 * fills joints_ by bone number in model space, the middle bones directly and the limbs through
 * AddLimbs, which follows the figure's arm and leg axes. AddTo then converts those places to each
 * parent's space. It relies on parents having lower numbers than their children.
 */
#include "bake/rig/skeleton.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace nayvo::bake {

Finger FingerOf(int finger) {
  if (finger == 0) return {{-.014f, .018f, .004f}, {-.041f, .038f, .011f}, {-.058f, .058f, .015f}, .0112f};
  // Fingers 1 to 4 read this table as 0 to 3, so a higher number would be out of range. They fan
  // from -.22 to .29 radians, and each middle joint is halfway to the tip.
  constexpr float kLengths[] = {.056f, .062f, .057f, .047f};
  const int index = finger - 1;
  const float fan = (index - 1.3f) * .17f;
  const Vec3 base(-.0235f + index * .016f, .068f - std::abs(index - 1.f) * .0035f, 0);
  const Vec3 half = Vec3(std::sin(fan), std::cos(fan), 0) * (kLengths[index] / 2);
  return {base, base + half, base + half * 2.f, .009f};
}

Quat HandFrame() {
  // Square to the arm in the x-y plane, about (-.75, -.66, 0), so the palm faces the body. The
  // cross product puts hand x along -z, which brings the thumb, at negative x, to the front.
  const Vec3 palm(kArmDirection.y, -kArmDirection.x, 0);
  return glm::quat_cast(glm::mat3(glm::cross(kArmDirection, palm), kArmDirection, palm));
}

Skeleton::Skeleton(const Figure& figure) : joints_(kBones) {
  // The game places effects on the head in a frame whose -x is up and whose +y is forward.
  const Quat headFrame = glm::quat_cast(glm::mat3(Vec3(0, -1, 0), Vec3(0, 0, 1), Vec3(-1, 0, 0)));
  joints_[kRoot] = {"Bip001", -1, {0, .89f, 0}};
  joints_[kPelvis] = {"Bip001 Pelvis", kRoot, {0, .89f, 0}};
  joints_[kSpine] = {"Bip001 Spine", kPelvis, {0, 1, 0}};
  joints_[kChest] = {"Bip001 Spine1", kSpine, {0, 1.11f, 0}};
  joints_[kNeck] = {"Bip001 Neck", kChest, {0, 1.31f, -.008f}};
  joints_[kHead] = {"Bip001 Head", kNeck, {0, 1.39f, -.005f}, headFrame};
  joints_[kTail] = {"Bip001 Ponytail", kHead, kHeadCentre + Vec3(0, .12f, -.16f)};
  AddLimbs(figure, Side::Right);
  AddLimbs(figure, Side::Left);
  if (figure.person != Person::Woman) return;
  // Has to follow AddLimbs, so that limb names change too: hers read Bip001_L_Hand where the
  // others have Bip001 L Hand.
  for (Joint& joint : joints_) std::ranges::replace(joint.name, ' ', '_');
}

void Skeleton::AddLimbs(const Figure& figure, Side side) {
  const auto add = [&](LimbBone bone, const std::string& name, int parent, Vec3 position) {
    // Callers pass places for the right side, and this alone moves them to the left.
    if (side == Side::Left) position.x = -position.x;
    joints_[BoneOf(side, bone)] = {(side == Side::Left ? "Bip001 L " : "Bip001 R ") + name, parent, position};
  };
  add(kClavicle, "Clavicle", figure.person == Person::Woman ? kChest : kNeck, kClavicleJoint);
  add(kShoulder, "Shoulder", BoneOf(side, kClavicle), figure.Arm(0));
  add(kUpperArm, "UpperArm", BoneOf(side, kClavicle), figure.Arm(0));
  add(kElbow, "Elbow", BoneOf(side, kUpperArm), figure.Arm(kUpperArmLength));
  add(kForearm, "Forearm", BoneOf(side, kUpperArm), figure.Arm(kUpperArmLength));
  add(kTwist, "ForeTwist", BoneOf(side, kForearm), figure.Arm(kArmLength));
  add(kHand, "Hand", BoneOf(side, kForearm), figure.Arm(kArmLength));
  add(kHip, "Hip", kPelvis, figure.Leg(kHipHeight));
  add(kThigh, "Thigh", kPelvis, figure.Leg(kHipHeight));
  add(kKnee, "Knee", BoneOf(side, kThigh), figure.Leg(kKneeHeight));
  add(kCalf, "Calf", BoneOf(side, kThigh), figure.Leg(kKneeHeight));
  add(kUpperDrape, "ThighDrape", BoneOf(side, kThigh), figure.Leg(kHipHeight));
  add(kLowerDrape, "CalfDrape", BoneOf(side, kCalf), figure.Leg(kKneeHeight));
  add(kFoot, "Foot", BoneOf(side, kCalf), figure.Leg(kAnkleHeight));

  const auto inModel = [&](Vec3 inHand) { return figure.Arm(kArmLength) + HandFrame() * inHand * figure.handSize; };
  for (int finger = 0; finger < kFingers; ++finger) {
    const std::string name = "Finger" + std::to_string(finger);
    add(FingerBone(finger, 0), name, BoneOf(side, kHand), inModel(FingerOf(finger).base));
    add(FingerBone(finger, 1), name + "1", BoneOf(side, FingerBone(finger, 0)), inModel(FingerOf(finger).middle));
  }
}

std::string Skeleton::PathOf(int bone) const {
  const Joint& joint = joints_[bone];
  return joint.parent < 0 ? joint.name : PathOf(joint.parent) + "/" + joint.name;
}

std::vector<std::string> Skeleton::Names() const {
  std::vector<std::string> names;
  for (const Joint& joint : joints_) names.push_back(joint.name);
  return names;
}

std::vector<Prop*> Skeleton::AddTo(Prop& model, std::vector<bool> wanted) const {
  // Going down the numbers passes a mark from child to parent in one sweep: asking for kHead marks
  // kNeck, kChest, kSpine, kPelvis and kRoot.
  for (int bone = kBones - 1; bone > kRoot; --bone) {
    if (wanted[bone]) wanted[joints_[bone].parent] = true;
  }
  std::vector<Prop*> nodes(kBones);
  for (int bone = 0; bone < kBones; ++bone) {
    if (!wanted[bone]) continue;
    const Joint& joint = joints_[bone];
    const Joint parent = bone == kRoot ? Joint() : joints_[joint.parent];
    Prop& holder = bone == kRoot ? model : *nodes[joint.parent];
    // The head's own frame makes the rotation matter: the ponytail is (0, .246, -.143) from the
    // head in the model, but (-.246, -.143, 0) in its node.
    nodes[bone] = &holder.Child(joint.name, glm::inverse(parent.rotation) * (joint.position - parent.position));
    nodes[bone]->rotation = glm::inverse(parent.rotation) * joint.rotation;
  }
  return nodes;
}

}  // namespace nayvo::bake
