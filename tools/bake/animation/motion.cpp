/*
 * Builds a motion as a chain of poses in time and answers which two poses surround a moment. Each
 * call adds to the end of the chain, so the order of the calls sets the times of moves and events.
 * Layers and signs of life are not stored in the keys but applied on each query, to both poses
 * alike, so that they survive the blending.
 */
#include "bake/animation/motion.h"

#include <algorithm>

#include "bake/kit/curves.h"

namespace nayvo::bake {
namespace {

// The share may leave the range from 0 to 1: a snappy move goes back to -.05 and on to 1.07 before
// it settles. Halfway, a rising move has covered .75 and a falling one .25.
float Timed(Timing timing, float t) {
  static const Profile kSnappy{{-.1f, 0}, {0, 0}, {.16f, -.05f}, {.66f, 1.07f}, {1, 1}, {1.1f, 1}};
  switch (timing) {
    case Timing::Smooth: return Ramp(0, 1, t);
    case Timing::Snappy: return kSnappy(t);
    case Timing::Rising: return t * (2 - t);
    case Timing::Falling: return t * t;
    default: return t;
  }
}

// A blink replaces the eyes' shape by half open and shut ones, which these shapes must not suffer.
bool CanBlink(Eyes eyes) {
  return eyes != Eyes::Shut && eyes != Eyes::Happy && eyes != Eyes::Squeezed && eyes != Eyes::Wink &&
         eyes != Eyes::Hearts && eyes != Eyes::Wide;
}

/// A layer that steps through `mouths` between two times.
Motion::Layer Mouthing(float from, float to, float seconds, std::vector<Mouth> mouths) {
  // Copies its arguments, since the layer outlives this call. With .1 second a mouth and a start
  // at 1, time 1.25 shows the third one. The end time is excluded.
  return [=](float time, Pose& pose) {
    if (time >= from && time < to)
      pose.face.mouth = mouths[static_cast<size_t>((time - from) / seconds) % mouths.size()];
  };
}

}  // namespace

Motion Motion::Cycle(float seconds, const std::function<Pose(float)>& poseAt) {
  // The two keys only give the length. The layer overwrites both surrounding poses with the same
  // computed one, so blending between them changes nothing.
  return Motion(poseAt(0)).Loop(seconds).With([=](float time, Pose& pose) { pose = poseAt(time / seconds); });
}

Motion& Motion::To(float seconds, const Pose& pose, Timing timing) {
  keys_.push_back({Duration() + seconds, pose, timing});
  return *this;
}

Motion& Motion::Hold(float seconds) { return To(seconds, Pose(keys_.back().pose)); }

Motion& Motion::Alternate(int times, float seconds, const Pose& first, const Pose& second) {
  for (int i = 0; i < times; ++i) To(seconds, first).To(seconds, second);
  return *this;
}

// Belongs after the last move: the wrap is taken at the final key, which must hold the first pose
// again for a seamless repeat.
Motion& Motion::Loop(float seconds) {
  loops_ = true;
  return To(seconds, Pose(keys_.front().pose));
}

Motion& Motion::Send(const std::string& method) {
  events_.push_back({Duration(), method});
  return *this;
}

Motion& Motion::Talk(float from, float to) {
  using enum Mouth;
  return With(Mouthing(from, to, .1f, {Ah, Grin, Oh, Smile, Grin, Ah, Smile, Oh, Ah, Grin, Smile}));
}

Motion& Motion::Chew(float from, float to) { return With(Mouthing(from, to, .15f, {Mouth::Chew, Mouth::Flat})); }

Motion& Motion::With(Layer layer) {
  layers_.push_back(std::move(layer));
  return *this;
}

Motion::Between Motion::At(float time) const {
  time = loops_ ? glm::mod(time, Duration()) : std::clamp(time, 0.f, Duration());
  // Finds the first key after `time`, or the last key at the very end. With keys at 0, .4 and 1.4,
  // time .4 already starts the second move, at share 0.
  const auto next = std::min(std::ranges::upper_bound(keys_, time, {}, &Key::time), keys_.end() - 1);
  const Key& last = next == keys_.begin() ? *next : next[-1];
  const float span = next->time - last.time;
  // A span of zero, as with a single key, counts as finished instead of dividing by zero.
  Between between{last.pose, next->pose, span > 0 ? Timed(next->timing, (time - last.time) / span) : 1};
  for (Pose* pose : {&between.from, &between.to}) {
    for (const Layer& layer : layers_) layer(time, *pose);
    AddLife(time, *pose);
  }
  return between;
}

void Motion::AddLife(float time, Pose& pose) const {
  constexpr float kBreathSeconds = 3;
  constexpr float kShortestBlinkingLoop = 1.5f;
  constexpr float kBlinkSeconds = .16f;
  // A loop holds a whole number of breaths, and a blink in each.
  const float period = loops_ ? Duration() / std::max(1.f, std::round(Duration() / kBreathSeconds)) : kBreathSeconds;
  if (period < kShortestBlinkingLoop) return;
  const float breath = std::sin(time / period * kTurn);
  pose.chest.x -= .9f * breath;
  pose.shrug += .07f * breath;

  // The blink starts at .6 of the breath. In a breath of 3 seconds that is 1.8, with the eyes shut
  // from about 1.83 to 1.91 and half open until 1.96.
  const float intoBlink = (std::fmod(time, period) - period * .6f) / kBlinkSeconds;
  if (intoBlink < 0 || intoBlink > 1 || !CanBlink(pose.face.eyes)) return;
  pose.face.eyes = intoBlink > .2f && intoBlink < .7f ? Eyes::Shut : Eyes::Half;
}

}  // namespace nayvo::bake
