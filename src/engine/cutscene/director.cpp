/*
 * Advances a cut-scene frame by frame. Play builds a Playback with a mixer for each track and a
 * behaviour and phase for each clip; OnAnimate moves the time and has Evaluate call the
 * behaviours; End pauses those still on. Callbacks may stop or replace the cut-scene, so OnAnimate
 * compares playback_ with the pointer it holds.
 */
#include "engine/cutscene/director.h"

#include "engine/scene/fields.h"
#include "engine/time/clock.h"

namespace nayvo {

NAYVO_COMPONENT(Director);

void Director::Load(const Fields& fields) {
  fields.Read("cutscene", cutscene);
  fields.Read("preview", preview);
}

void Director::Play(std::shared_ptr<const Cutscene> next) {
  cutscene = std::move(next);
  Play();
}

void Director::Play() {
  End();
  if (!cutscene) throw Error("the director of \"{}\" has no cut-scene", GetObject().Path());
  auto playback = std::make_shared<Playback>(cutscene);
  for (const auto& track : cutscene->tracks) {
    Object* bound = track->binding.empty() ? nullptr : &GetObject().Child(track->binding);
    LiveTrack& live = playback->tracks.emplace_back(bound, track->CreateMixer(bound));
    live.phases.resize(track->clips.size(), Phase::Ahead);
    // Keeps inputs[i], phases[i] and clips[i] on the same clip, which Evaluate and End count on.
    for (const auto& clip : track->clips) live.mixer->inputs.push_back({clip->CreateBehaviour(GetObject())});
  }
  // Set only now, so an error while the tracks are built leaves the director stopped.
  playback_ = playback;
  time_ = 0;
  speed = 1;
  for (const LiveTrack& live : playback->tracks) live.mixer->OnGraphStart();
}

void Director::Stop() {
  if (!IsPlaying()) return;
  // Comes before the notice, so a listener may call Play without its new playback being ended
  // here.
  End();
  stopped.Emit(*this);
}

void Director::OnDisabled() { End(); }

void Director::End() {
  const std::shared_ptr<Playback> playback = std::exchange(playback_, nullptr);
  if (!playback) return;
  for (LiveTrack& live : playback->tracks) {
    for (size_t i = 0; i < live.phases.size(); ++i) {
      // Clips still ahead become Past too, so an Evaluate that is under way on this playback
      // starts no more of them.
      if (std::exchange(live.phases[i], Phase::Past) != Phase::On) continue;
      Guarded([&] { live.mixer->inputs[i].behaviour->OnPause(); });
    }
  }
}

void Director::OnAnimate() {
  // A clip may stop or replace the cut-scene, so this one is held until the frame is done with it.
  const std::shared_ptr<Playback> playback = playback_;
  if (!playback) return;
  time_ += Clock::Delta() * speed;
  const float duration = playback->cutscene->duration;
  // The last frame is shown just inside the end, where the last clips still have their weight.
  const float time = std::min(time_, std::nextafter(duration, 0.f));
  for (size_t i = 0; i < playback->tracks.size() && playback_ == playback; ++i) {
    Guarded([&] { Evaluate(*playback->cutscene->tracks[i], playback->tracks[i], time); });
  }
  if (playback_ == playback && time_ >= duration && speed > 0) Stop();
}

void Director::Evaluate(const CutsceneTrack& track, LiveTrack& live, float time) {
  for (size_t i = 0; i < track.clips.size(); ++i) {
    const CutsceneClip& clip = *track.clips[i];
    CutsceneMixer::Input& input = live.mixer->inputs[i];
    input.weight = clip.WeightAt(time);
    if (live.phases[i] == Phase::Ahead && time >= clip.start) {
      live.phases[i] = Phase::On;
      input.behaviour->OnPlay();
    }
    if (live.phases[i] != Phase::On) continue;
    // A clip from 1 to 1.01 first met at 1.03 gets OnPlay, OnProcess(0.01) and OnPause in this one
    // pass, with weight 0.
    input.behaviour->OnProcess(std::min(time - clip.start, clip.duration));
    if (time < clip.End()) continue;
    live.phases[i] = Phase::Past;
    input.behaviour->OnPause();
  }
  live.mixer->ProcessFrame(live.bound);
}

}  // namespace nayvo
