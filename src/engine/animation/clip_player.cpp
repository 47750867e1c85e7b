/*
 * Plays a single clip on the component's object. Play rewinds and starts it; each OnAnimate then
 * moves the time on by the scaled frame time, poses the object and sends the events passed on the
 * way.
 */
#include "engine/animation/clip_player.h"

#include "engine/scene/fields.h"
#include "engine/time/clock.h"

namespace nayvo {

NAYVO_COMPONENT(ClipPlayer);

std::shared_ptr<const AnimationClip> ReadClip(const Fields& fields, std::string_view key) {
  const std::optional<Fields> value = fields.Member(key);
  if (!value || value->IsText()) return fields.Get<std::shared_ptr<AnimationClip>>(key);
  auto clip = std::make_shared<AnimationClip>(fields.Get<AnimationClip>(key));
  clip->Validate();
  return clip;
}

void ClipPlayer::Load(const Fields& fields) {
  clip = ReadClip(fields, "clip");
  fields.Read("playsWhenShown", playsWhenShown);
  fields.Read("speed", speed);
}

void ClipPlayer::OnEnabled() {
  if (playsWhenShown) Play();
}

void ClipPlayer::Play() {
  time_ = 0;
  playing_ = true;
}

void ClipPlayer::OnAnimate() {
  if (!playing_ || !clip) return;
  const float before = time_;
  time_ += Clock::Delta() * speed;
  const bool loops = clip->loops && clip->duration > 0;
  // The frame that runs past the end is still posed and still sends its events; only the next one
  // returns early. A time equal to the duration plays on, as SendEvents leaves out its upper
  // limit.
  playing_ = loops || time_ <= clip->duration;
  // Only the pose gets the wrapped time, as SendEvents counts laps from the unwrapped one: with a
  // duration of 2, a time of 4.5 poses at 0.5.
  pose_.Apply(GetObject(), clip, loops ? std::fmod(time_, clip->duration) : time_);
  SendEvents(GetObject(), *clip, loops, before, time_);
}

}  // namespace nayvo
