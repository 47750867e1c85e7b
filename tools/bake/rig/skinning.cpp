/*
 * Decides which bones move each point of a shape and by how much. Skinned gathers weights from the
 * point's position alone, so a shape has to be in its bind-pose place before it comes here. The
 * region picks the measure, such as height or distance along the arm. Chain spreads a share
 * between two neighbouring links, and the shares handed out for a point add up to 1. Strongest
 * then keeps four bones.
 */
#include "bake/rig/skinning.h"

#include <algorithm>
#include <numeric>

#include "bake/kit/distance.h"
#include "bake/rig/skeleton.h"

namespace nayvo::bake {
namespace {

/// Where along some measure a bone has all the weight.
struct Link {
  float at;
  int bone;
};

/// The weights of one point as they are gathered.
class Weights {
 public:
  Weights(const Figure& figure, Vec3 position)
      : figure_(figure), p_(position), side_(position.x < 0 ? Side::Left : Side::Right) {}

  void Add(Region region) {
    // Measured from the head's centre, so it is negative above 1.516. Hair follows the head alone
    // down to 1.446 and the chest alone from 1.216.
    const float belowCrown = kHeadCentre.y - p_.y;
    switch (region) {
      case Region::Head: return Chain(0, {{0, kHead}});
      case Region::Hair: return Chain(Ramp(.07f, .3f, belowCrown), {{0, kHead}, {1, kChest}});
      case Region::Tail: return Chain(Ramp(-.16f, .08f, belowCrown), {{0, kHead}, {1, kTail}});
      case Region::Trunk: return AddTrunk(1);
      case Region::Skirt: return AddSkirt();
      case Region::Arm: return AddArm();
      case Region::Hand: return AddHand();
      case Region::Leg: return AddLeg();
      case Region::Foot: return Chain(p_.y, {{.075f, Own(kFoot)}, {.13f, Own(kCalf)}});
    }
  }

  std::array<Influence, 4> Strongest() const {
    std::array<Influence, kBones> all;
    for (int bone = 0; bone < kBones; ++bone) all[bone] = {bone, weights_[bone]};
    std::array<Influence, 4> best;
    std::ranges::partial_sort_copy(all, best, std::greater(), &Influence::weight, &Influence::weight);
    const float total = best[0].weight + best[1].weight + best[2].weight + best[3].weight;
    // Dropping the weaker bones loses some weight, and this restores a sum of 1: with .95 left, a
    // .5 becomes .526.
    for (Influence& influence : best) influence.weight /= total;
    return best;
  }

 private:
  int Own(LimbBone bone) const { return BoneOf(side_, bone); }

  /// Splits `share` between the two links on either side of `measure`.
  void Chain(float measure, const std::vector<Link>& links, float share = 1) {
    // Before the first link or past the last, both neighbours are the same and that bone takes the
    // whole share. At height .1025, halfway from .075 to .13, foot and calf get half each. Two
    // links with one bone make a stretch that doesn't bend.
    const auto next = std::ranges::upper_bound(links, measure, {}, &Link::at);
    const Link before = next == links.begin() ? *next : next[-1];
    const Link after = next == links.end() ? before : *next;
    const float t = before.at == after.at ? 0 : (measure - before.at) / (after.at - before.at);
    weights_[before.bone] += share * (1 - t);
    weights_[after.bone] += share * t;
  }

  void AddTrunk(float share) {
    const float shoulder = Ramp(.04f, figure_.shoulderX, std::abs(p_.x)) * Ramp(1.14f, 1.25f, p_.y);
    weights_[Own(kClavicle)] += share * shoulder;
    Chain(p_.y, {{.93f, kPelvis}, {1.05f, kSpine}, {1.17f, kChest}, {1.31f, kChest}, {1.36f, kNeck}, {1.42f, kHead}},
          share * (1 - shoulder));
  }

  void AddSkirt() {
    const float front = Ramp(-.06f, .06f, p_.z);
    const float legs = Ramp(.96f, glm::mix(.6f, .72f, front), p_.y);
    // Cloth near x = 0 follows both legs, where a choice by side_ would split it down the middle.
    const float right = Ramp(-.11f, .11f, p_.x);
    const float calves = Ramp(glm::mix(.46f, .56f, front), glm::mix(.1f, .38f, front), p_.y);
    // Cloth beyond the legs is flattened when she sits, but never by so much that it sinks below the layer under it.
    const float slack = std::clamp(1.42f * (1 - .08f / std::max(std::abs(p_.z), .08f)), 0.f, 1.f);
    // The slack is 0 up to .08 from the middle in z, .71 at .16 and 1 from about .27. At the
    // sides, past .17 in x, the drape bones take over the legs' whole share.
    const float loose = std::max(slack, Ramp(.14f, .17f, std::abs(p_.x)));
    AddTrunk(1 - legs);
    for (const auto& [side, share] : {std::pair{Side::Right, right}, {Side::Left, 1 - right}}) {
      Chain(calves, {{0, BoneOf(side, kThigh)}, {1, BoneOf(side, kCalf)}}, legs * share * (1 - loose));
      Chain(calves, {{0, BoneOf(side, kUpperDrape)}, {1, BoneOf(side, kLowerDrape)}}, legs * share * loose);
    }
  }

  void AddArm() {
    Chain(glm::dot(sd::Mirror(p_) - figure_.Arm(0), kArmDirection), {{-.05f, Own(kClavicle)},
                                                                     {-.01f, Own(kShoulder)},
                                                                     {.045f, Own(kUpperArm)},
                                                                     {kUpperArmLength - .04f, Own(kUpperArm)},
                                                                     {kUpperArmLength, Own(kElbow)},
                                                                     {kUpperArmLength + .04f, Own(kForearm)},
                                                                     {kArmLength - .025f, Own(kTwist)},
                                                                     {kArmLength + .012f, Own(kHand)}});
  }

  void AddHand() {
    const Vec3 inHand = glm::inverse(HandFrame()) * (sd::Mirror(p_) - figure_.Arm(kArmLength)) / figure_.handSize;
    // The arm's chain reaches kHand .012 past the wrist, so the hand already carries everything
    // where the fingers take over.
    if (inHand.y < .012f) return AddArm();
    constexpr float kBlend = .002f;
    std::array<float, kFingers> nearness;
    for (int i = 0; i < kFingers; ++i) {
      // A finger 2 mm farther away counts about 2.7 times less, so a point goes with its nearest
      // finger but blends where two lie close.
      nearness[i] = std::exp(-sd::Capsule(inHand, FingerOf(i).base, FingerOf(i).tip, 0, 0) / kBlend);
    }
    const float total = std::accumulate(nearness.begin(), nearness.end(), 0.f);
    for (int i = 0; i < kFingers; ++i) {
      const Finger finger = FingerOf(i);
      const float along = glm::dot(inHand - finger.base, glm::normalize(finger.middle - finger.base));
      const float joint = glm::distance(finger.base, finger.middle);
      const int first = Own(FingerBone(i, 0));
      // For finger 1 the joint is at .028: the first bone holds from .008 to .021 and the second
      // from .035, so the bend is 14 mm wide.
      Chain(along,
            {{i == 0 ? .002f : -.008f, Own(kHand)},
             {i == 0 ? .024f : .008f, first},
             {joint - .007f, first},
             {joint + .007f, first + 1}},
            nearness[i] / total);
    }
  }

  void AddLeg() {
    // The seam between the legs stays with the pelvis, or the two halves of a pair of trousers would part.
    const float seam = Ramp(.055f, 0, std::abs(p_.x)) * Ramp(.68f, .77f, p_.y);
    // From .96 up the trunk takes the whole point, and between there and .86 it shares it with the
    // hip bone, so the leg joins the body gradually.
    const float trunk = std::max(seam, Ramp(.86f, .96f, p_.y));
    AddTrunk(trunk);
    Chain(p_.y,
          {{.075f, Own(kFoot)},
           {.13f, Own(kCalf)},
           {kKneeHeight - .06f, Own(kCalf)},
           {kKneeHeight, Own(kKnee)},
           {kKneeHeight + .06f, Own(kThigh)},
           {.76f, Own(kThigh)},
           {kHipHeight, Own(kHip)}},
          1 - trunk);
  }

  const Figure& figure_;
  Vec3 p_;
  Side side_;
  std::array<float, kBones> weights_{};
};

}  // namespace

Shape Skinned(Shape shape, const Figure& figure, Region region) {
  shape.Each([&](Point& point) {
    Weights weights(figure, point.position);
    weights.Add(region);
    point.influences = weights.Strongest();
  });
  return shape;
}

}  // namespace nayvo::bake
