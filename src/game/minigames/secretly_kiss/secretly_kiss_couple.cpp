// The player's input, and the couple's poses.

#include "engine/core/log.h"
#include "game/minigames/common/level_tools.h"
#include "game/minigames/secretly_kiss/secretly_kiss.h"

namespace nayvo {
namespace {

/// Progress a second.
constexpr float kKissRate = 0.1f;
// Dragging fills the bar in 5 seconds and a plain kiss in 10, while a full bar would take 50 to
// fade away.
constexpr float kSevereKissRate = 0.2f;
constexpr float kFadingRate = 0.02f;
/// Seconds: until their lips meet, until a still finger calms the kiss, and until a guide shows.
constexpr float kLeanTime = 0.2f;
constexpr float kCalmingTime = 0.5f;
constexpr float kGuideTime = 1;
/// Above this progress they part looking guilty: at once, and after a moment.
constexpr float kVeryGuilty = 0.1f;
constexpr float kGuilty = 0.03f;

// One row for each AnitionFuse value, which AnimationFuse uses as the index. Both kisses share a
// pose and differ in their trigger.
struct Acting {
  const char* trigger;
  CouplePose pose;
};
/// In the order of AnitionFuse.
constexpr Acting kActing[] = {{"Idle", kIdlePose},        {"kiss", kKissPose},       {"SevereKiss", kKissPose},
                              {"scardIdle", kScaredPose}, {"success", kSuccessPose}, {"failed", kFailedPose}};

// The first flag of the message picks the guide, false for tapping and true for dragging; the
// second shows or hides it.
void ShowTapGuide(bool shown) { Broadcast(Msg::SHOW_HAND_GUID, false, shown); }
void ShowDragGuide(bool shown) { Broadcast(Msg::SHOW_HAND_GUID, true, shown); }

/// The step of a blend that takes an object from where it is now. The angles are blended as plain numbers.
Tweens::Apply Mover(Object& object, Vec3 position, Vec3 angles) {
  // The starting place is read when the step is made, not when it first runs. The object is held
  // by reference and must outlive the blend.
  return [=, &object, fromPosition = object.LocalPosition(), fromAngles = object.LocalEuler()](float t) {
    object.SetLocalPosition(Lerp(fromPosition, position, t));
    object.SetLocalEuler(Lerp(fromAngles, angles, t));
  };
}

}  // namespace

void SecretlyKiss::OnDown() {
  if (isGameover) return;
  // A new press earns nothing until the delay in BeginKiss has run out, so quick taps do not fill
  // the bar.
  isAddPro = false;
  Kiss();
  isDown = true;
  if (isGuide) return;
  handHandleTime = 0;
  ShowTapGuide(false);
}

void SecretlyKiss::OnUp() {
  if (isGameover) return;
  isDown = isDraging = false;
  CancelKiss();
  handHandleTime = 0;
  if (!isGuide) ShowDragGuide(false);
}

void SecretlyKiss::OnDrag() {
  if (isGameover) return;
  isDraging = true;
  if (!std::exchange(isGuide, true)) ShowDragGuide(false);
}

void SecretlyKiss::BeginKiss(State kind, AnitionFuse pose, const char* name) {
  // StepHeld asks for the same kiss frame after frame. Without this check the delay and the blend
  // would start over each time.
  if (std::exchange(state, kind) == kind) return;
  Log::Info("---------- {} -----------", name);
  AnimationFuse(pose);
  // A change of kiss within the delay must not leave the old timer running. Progress that has
  // already begun goes on through the change.
  kissDelay.Stop();
  kissDelay = After(kLeanTime, [this] {
    isAddPro = true;
    Broadcast(Msg::SHOW_OR_HIDE_STAREFF, true);
  });
}

void SecretlyKiss::CancelKiss() {
  if (std::exchange(state, State::None) == State::None) return;
  kissDelay.Stop();
  isAddPro = true;
  Broadcast(Msg::SHOW_OR_HIDE_STAREFF, false);
  Log::Info("---------- None -----------");
  // At 0.05 this asks for Idle, but AnimationFuse looks again after 0.2 seconds, when about 0.046
  // is left, and picks the guilty pose because that is still above 0.03.
  AnimationFuse(pro > kVeryGuilty ? AnitionFuse::ScardIdle : AnitionFuse::Idle);
}

void SecretlyKiss::StepHeld(float seconds) {
  // Half a second adds 0.05, or 0.1 with a drag. The rate has to be chosen before the next line
  // clears the flag.
  if (isAddPro) pro += seconds * (isDraging ? kSevereKissRate : kKissRate);
  if (std::exchange(isDraging, false)) {
    SevereKiss();
    dragSpaceTime = 0;
    return;
  }
  dragSpaceTime += seconds;
  // Half a second without a drag turns the stronger kiss back into the plain one.
  if (dragSpaceTime > kCalmingTime) Kiss();
  handHandleTime += seconds;
  if (handHandleTime > kGuideTime && !isGuide) ShowDragGuide(true);
}

void SecretlyKiss::StepReleased(float seconds) {
  handHandleTime += seconds;
  // Progress fades but stops at 0, so a long rest leaves no debt to make up.
  pro = std::max(pro - seconds * kFadingRate, 0.f);
  if (handHandleTime > kGuideTime && !isGuide) ShowTapGuide(true);
}

void SecretlyKiss::AnimationFuse(AnitionFuse af, bool isBegin) {
  currState = af;
  af == AnitionFuse::BigKiss || af == AnitionFuse::Success ? hearts_->Play() : hearts_->Stop();
  if (af == AnitionFuse::Idle && !isBegin) {
    After(kLeanTime, [this] {
      // A press during the wait has changed currState, and then this does nothing. Passing true
      // keeps a second Idle from waiting again.
      if (currState == AnitionFuse::Idle) AnimationFuse(pro > kGuilty ? AnitionFuse::ScardIdle : currState, true);
    });
    return;
  }
  const auto [trigger, pose] = kActing[static_cast<int>(af)];
  if (af == AnitionFuse::Success) girl->SetFace(RoleAni::Face::shy);
  girl->SetTrigger(trigger);
  boy->SetTrigger(trigger);
  Log::Info("======================{}", trigger);
  BlendTo(data[pose]);
}

void SecretlyKiss::BlendTo(const AnimationFuseData& pose) {
  const Tweens::Apply moveBoy = Mover(boy->GetObject(), pose.boyPos, pose.boyRot);
  // The girl is moved by her parent node and the boy by his own, so her poses are in the space of
  // her grandparent.
  const Tweens::Apply moveGirl = Mover(*girl->GetObject().Parent(), pose.girlPos, pose.girlRot);
  // Two blends at once would fight over the same nodes. The new one starts from wherever the old
  // one left them, so nothing jumps.
  tween.Kill();
  tween = Tweens::Value(this, 0.f, 1.f, pose.time, [=](float t) {
    moveBoy(t);
    moveGirl(t);
  });
}

}  // namespace nayvo
