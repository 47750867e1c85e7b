/*
 * Steps a controller's states and writes their pose. Triggers only queue up; Advance, once per
 * animation step, takes transitions, moves time, applies the pose and sends events, in that order.
 * The current state is a plain pointer into the controller, so a new controller must come in
 * through SetController, which restarts.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/scene/fields.h"
#include "engine/time/clock.h"

namespace nayvo {

NAYVO_COMPONENT(Animator);

void Animator::Load(const Fields& fields) {
  fields.Read("speed", speed);
  fields.Read("sendsEvents", sendsEvents);
  SetController(fields.Get<std::shared_ptr<AnimatorController>>("controller"));
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  Restart();
}

void Animator::OnDisabled() {
  // Disabling only this component keeps its state and time.
  if (!GetObject().IsActiveInHierarchy()) Restart();
}

void Animator::Restart() {
  triggers_.clear();
  state_ = nullptr;
  // With no pose to fade from, the default state appears at once. The flags are not cleared and
  // carry over.
  posed_ = false;
  if (controller_ && !controller_->defaultState.empty()) Enter(controller_->StateNamed(controller_->defaultState), 0);
}

void Animator::SetTrigger(const std::string& trigger) {
  if (!controller_ || !(controller_->states.contains(trigger) || controller_->HasTransitionFor(trigger))) {
    return Errors::Report(fmt::format("{} of \"{}\" has no trigger \"{}\"",
                                      controller_ ? controller_->fileName : "the animator", GetObject().Path(),
                                      trigger));
  }
  // Removing it first means a trigger waits only once, at the end of the queue.
  ResetTrigger(trigger);
  triggers_.push_back(trigger);
}

void Animator::Play(const std::string& state, float normalizedTime) {
  CrossFade(state, normalizedTime);
  // CrossFade has set the state's fade; zero makes Advance apply the pose at full weight.
  fade_ = 0;
}

void Animator::CrossFade(const std::string& state, float normalizedTime) {
  Guarded([&] {
    if (!controller_) throw Error("\"{}\" has no controller to play \"{}\"", GetObject().Path(), state);
    // The lookup comes before any change, so an unknown state leaves the current one and the
    // triggers as they were.
    const State& found = controller_->StateNamed(state);
    Enter(found, found.fade, normalizedTime);
    triggers_.clear();
  });
}

void Animator::JoinIn(const Animator& leader) {
  state_ = leader.state_;
  time_ = leader.time_;
  flags_ = leader.flags_;
  triggers_ = leader.triggers_;
  fade_ = 0;
}

void Animator::Enter(const State& state, float fade, float normalizedTime) {
  // A share of 0.5 in a state of 2 seconds starts at 1 second.
  time_ = normalizedTime * state.Duration();
  state_ = &state;
  fade_ = posed_ ? fade : 0;
  faded_ = 0;
  pose_.Freeze();
}

const Animator::State* Animator::Destination(const std::string& trigger) const {
  // A trigger that no transition uses is taken as the name of a state. Otherwise the first
  // transition that fits wins, and an empty from fits every state.
  if (!trigger.empty() && !controller_->HasTransitionFor(trigger)) return &controller_->StateNamed(trigger);
  for (const AnimatorController::Transition& transition : controller_->transitions) {
    if (transition.trigger != trigger || (!transition.from.empty() && transition.from != StateName())) continue;
    const auto fits = [this](const auto& flag) { return GetInteger(flag.first) == flag.second; };
    if (NormalizedTime() >= transition.after && std::all_of(transition.flags.begin(), transition.flags.end(), fits)) {
      return &controller_->StateNamed(transition.to);
    }
  }
  return nullptr;
}

void Animator::TakeTransitions() {
  // The queue is emptied before the loop, so triggers that lead nowhere yet can be put back in
  // their order.
  for (const std::string& trigger : std::exchange(triggers_, {})) {
    const State* next = Destination(trigger);
    if (!next) {
      triggers_.push_back(trigger);
    } else if (next != state_ || !next->Loops()) {
      Enter(*next, next->fade);
    }
  }
  // Without the test against the current state, a condition that stays true would restart it in
  // every step.
  if (const State* next = Destination(""); next && next != state_) Enter(*next, next->fade);
  // Looks at the time reached in the step before, and the next state starts from 0, so any
  // overshoot is dropped.
  if (state_ && !state_->next.empty() && time_ >= state_->Duration()) {
    const State& next = controller_->StateNamed(state_->next);
    Enter(next, next.fade);
  }
}

void Animator::OnAnimate() { Advance(Clock::Delta()); }

void Animator::Advance(float seconds) {
  if (!controller_) return;
  TakeTransitions();
  if (!state_) return;
  const float before = time_;
  time_ += seconds * speed * state_->speed;
  // The fade runs on plain seconds, so neither speed changes its length.
  faded_ += seconds;
  // Holding the clip here keeps it alive should an event handler switch the controller.
  const std::shared_ptr<const AnimationClip> clip = state_->Clip();
  const bool loops = state_->Loops();
  // time_ keeps counting across loops and only the sampled time wraps: 2.5 seconds into a loop of
  // 2 samples at 0.5.
  pose_.Apply(GetObject(), clip, loops ? std::fmod(time_, state_->Duration()) : time_,
              faded_ < fade_ ? Eased(state_->fadeEase, faded_ / fade_) : 1);
  posed_ = true;
  if (clip && sendsEvents) SendEvents(GetObject(), *clip, loops, before, time_);
}

}  // namespace nayvo
