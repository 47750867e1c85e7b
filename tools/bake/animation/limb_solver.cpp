/*
 * Finds the joint turns that bring a hand or another limb's end to a wanted place. An arm's place
 * is first fitted to the figure and carried along with its anchor. The clavicle then follows the
 * wrist, the two-bone solver bends the elbow, and the hand is aimed within the wrist's limit. The
 * solver works in the model's space, and only the last step makes each arm turn relative to the
 * bone before it.
 */
#include "bake/animation/limb_solver.h"

#include <glm/gtc/quaternion.hpp>

namespace nayvo::bake {
namespace {

constexpr float kWidestWristBend = 72;

/// The turn that puts +y along `along` and +z as near as it can to `towards`.
Quat Frame(Vec3 along, Vec3 towards) {
  const Vec3 y = glm::normalize(along);
  // The small offset gives the cross product a length where it would be zero, for example with y
  // straight up and `towards` zero or straight up too. `along` itself must not be zero.
  const Vec3 x = glm::normalize(glm::cross(y, towards + Vec3(1e-4f)));
  return glm::quat_cast(glm::mat3(x, y, glm::cross(x, y)));
}

/// Moves a place that suits her to where it suits this figure.
Vec3 Fitted(const Figure& figure, const Arm& arm) {
  // Baking multiplies positions by the figure's size, so dividing here keeps a place on the floor
  // at its true distance.
  if (arm.anchor == Anchor::Floor) return arm.at / figure.size;
  if (arm.anchor == Anchor::Head)
    return arm.at - Vec3(0, figure.handSize - Woman().handSize, 0) * (arm.holding ? 0 : .08f);
  const float wider = figure.shoulderX - Woman().shoulderX;
  const float deeper = arm.at.z > 0 ? figure.front(arm.at.y) - Woman().front(arm.at.y) : -.01f;
  // A hanging hand needs no room for a skirt, so it moves out less than the shoulder does.
  const float out = wider * Ramp(0, .17f, arm.at.x) * Ramp(.8f, .95f, arm.at.y);
  // The shift in depth fades in over the first .1 from the body's middle plane, so front and back
  // join without a jump.
  return arm.at + Vec3(out, 0, deeper * Ramp(0, .1f, std::abs(arm.at.z)));
}

// Each finger has two turns, the base at an even index and the outer joint after it, with the
// thumb first. A positive `thumb` folds it and a negative one stretches it out.
std::array<Quat, 2 * kFingers> FingerTurns(const Grip& grip) {
  std::array<Quat, 2 * kFingers> turns;
  const float fold = std::max(grip.thumb, 0.f);
  const float out = std::max(-grip.thumb, 0.f);
  // The last term is zero for an open and for a folded thumb, and swings it out of the straight
  // path in between: at half fold the turn is -7 - 16 = -23 degrees.
  turns[0] = AngleAxis(38 * fold, kUp) * AngleAxis(24 * out - 14 * fold - 64 * fold * (1 - fold), kForward);
  turns[1] = AngleAxis(22 * out - 52 * fold, glm::normalize(Vec3(-.3f, -.3f, 1)));
  for (int finger = 1; finger < kFingers; ++finger) {
    const Vec3 bind = FingerOf(finger).tip - FingerOf(finger).base;
    const float fan = glm::degrees(std::atan2(bind.x, bind.y));
    const float curl = grip.fingers[finger - 1];
    // Curling closes the fan whatever the spread. With a fan of 10 degrees and full spread, an
    // open finger is turned by 0, a half curled one by 5 and a curled one by 10.
    const Quat together = AngleAxis(fan * (1 - grip.spread * (1 - curl)), kForward);
    turns[2 * finger] = AngleAxis(82 * curl, kRight) * together;
    turns[2 * finger + 1] = AngleAxis(100 * curl, AngleAxis(-fan, kForward) * kRight);
  }
  // The turns were built in the hand's own axes, and this expresses them in those of the model.
  for (Quat& turn : turns) turn = HandFrame() * turn * glm::inverse(HandFrame());
  return turns;
}

Vec3 WithinWristBend(Vec3 forearm, Vec3 fingers) {
  // Rounding can push the dot product just past 1, where `acos` has no result. `forearm` must have
  // length 1.
  const float bend = glm::degrees(std::acos(glm::clamp(glm::dot(forearm, glm::normalize(fingers)), -1.f, 1.f)));
  if (bend <= kWidestWristBend) return fingers;
  // A bend of 90 degrees goes 72 / 90 = .8 of the way.
  return glm::slerp(kNoRotation, TurnBetween(forearm, fingers), kWidestWristBend / bend) * forearm;
}

}  // namespace

LimbTurns Reach(Vec3 root, Vec3 target, Vec3 pole, Vec2 lengths, Vec3 direction, Vec3 bindPole) {
  // Stops just short of the full length, so that the limb never straightens completely and a
  // target out of reach is only approached.
  const float distance = glm::clamp(glm::distance(root, target), .05f, lengths.x + lengths.y - 2e-4f);
  const Quat plane = Frame(target - root, pole);
  // Law of cosines: `along` is how far the middle joint lies on the line to the target, and `out`
  // how far beside it. Two bones of .3 and a distance of .48 give .24 and .18, so they turn by
  // about 37 degrees to either side.
  const float along = (lengths.x * lengths.x - lengths.y * lengths.y + distance * distance) / (2 * distance);
  const float out = std::sqrt(std::max(lengths.x * lengths.x - along * along, 0.f));
  const auto turnOf = [&](float radians) {
    return plane * AngleAxis(glm::degrees(radians), kRight) * glm::inverse(Frame(direction, bindPole));
  };
  return {turnOf(std::atan2(out, along)), turnOf(-std::atan2(out, distance - along))};
}

ArmTurns SolveArm(const Figure& figure, const Arm& arm, float shrug, const Carry& chest, const Carry& anchor) {
  const Vec3 palm = anchor.turn * arm.palm;
  const Vec3 fingers = anchor.turn * arm.fingers;
  Vec3 wrist = anchor(Fitted(figure, arm));
  // What must reach the place is the point where the hand holds a thing, so the wrist moves back
  // by that much. A holding arm therefore needs a direction for its fingers.
  if (arm.holding) wrist -= Frame(fingers, palm) * kHoldingPoint * figure.handSize;

  // The shoulder rises with a raised hand and comes forward with a reaching one.
  const Vec3 reach = glm::inverse(chest.turn) * (wrist - chest(figure.Arm(0)));
  const Quat clavicle =
      FromEuler({0, -14 * Ramp(.1f, .45f, reach.z), 14 * shrug + 18 * Ramp(-.05f, .35f, reach.y) - 3});
  const Carry shoulder = chest.Child(kClavicleJoint, chest.turn * clavicle);

  const Quat elbowSpace = arm.anchor == Anchor::Floor ? anchor.turn : chest.turn;
  const LimbTurns limb = Reach(shoulder(figure.Arm(0)), wrist, elbowSpace * arm.elbow,
                               {kUpperArmLength, kArmLength - kUpperArmLength}, kArmDirection, -kForward);
  const Vec3 forearm = limb.lower * kArmDirection;
  // An arm that names no direction for its fingers keeps the hand in line with the forearm.
  const Vec3 pointing = arm.fingers == Vec3(0) ? forearm : WithinWristBend(forearm, fingers);
  const Quat hand = Frame(pointing, palm) * glm::inverse(HandFrame());
  return {clavicle, glm::inverse(shoulder.turn) * limb.upper, glm::inverse(limb.upper) * limb.lower,
          glm::inverse(limb.lower) * hand, FingerTurns(arm.grip)};
}

}  // namespace nayvo::bake
