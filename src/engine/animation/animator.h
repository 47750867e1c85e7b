#pragma once

#include "engine/animation/animator_controller.h"
#include "engine/animation/pose.h"

namespace nayvo {

/// Plays the states of a controller on its object. Hiding the object starts it over from the default state.
/// A state or trigger that the controller lacks is a counted error that changes nothing.
class Animator : public Component {
 public:
  float speed = 1;
  /// Off for all but one of several animators that play the same clips in step.
  bool sendsEvents = true;

  const std::shared_ptr<const AnimatorController>& Controller() const { return controller_; }
  /// Starts over from the new controller's default state.
  void SetController(std::shared_ptr<const AnimatorController> controller);

  /// Acts in this frame's animation step, or waits until a transition can take it. It never restarts a loop.
  void SetTrigger(const std::string& trigger);
  void ResetTrigger(const std::string& trigger) { std::erase(triggers_, trigger); }
  /// A flag that was never set is 0, which is also false.
  void SetInteger(const std::string& flag, int value) { flags_[flag] = value; }
  int GetInteger(const std::string& flag) const { return flags_.contains(flag) ? flags_.at(flag) : 0; }
  void SetBool(const std::string& flag, bool value) { SetInteger(flag, value); }
  bool GetBool(const std::string& flag) const { return GetInteger(flag) != 0; }

  /// Cuts to a state, a share of the way through it, and drops the waiting triggers.
  void Play(const std::string& state, float normalizedTime = 0);
  /// The same, blending over the state's fade time.
  void CrossFade(const std::string& state, float normalizedTime = 0);
  /// Falls into step with another animator of the same controller: its state, time, flags and waiting triggers.
  void JoinIn(const Animator& leader);

  /// "" when there is no state.
  std::string StateName() const { return state_ ? state_->name : ""; }
  /// The times that the state has played through: 2.5 is half way through the third loop.
  float NormalizedTime() const { return state_ ? time_ / state_->Duration() : 0; }

  /// Takes the transitions that are due, moves time on and writes the pose. The frame loop does this by itself.
  void Advance(float seconds);

 private:
  using State = AnimatorController::State;

  void Load(const Fields& fields) override;
  void OnDisabled() override;
  void OnAnimate() override;
  void Restart();
  void Enter(const State& state, float fade, float normalizedTime = 0);
  /// The state that a trigger, or with "" no trigger, now leads to.
  const State* Destination(const std::string& trigger) const;
  void TakeTransitions();

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<std::string> triggers_;
  std::map<std::string, int> flags_;
  const State* state_ = nullptr;
  float time_ = 0;
  float fade_ = 0;
  float faded_ = 0;
  /// Until a pose was shown there is nothing to fade from.
  bool posed_ = false;
  Pose pose_;
};

}  // namespace nayvo
