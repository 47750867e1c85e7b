#pragma once

#include "engine/cutscene/cutscene.h"

namespace nayvo {

/// Plays one cut-scene at a time on its object. Hiding or destroying the object ends it without the notice.
class Director : public Component {
 public:
  /// It still names the one that played when `stopped` is told.
  std::shared_ptr<const Cutscene> cutscene;
  /// 0 freezes the cut-scene. Playing sets it back to 1.
  float speed = 1;
  /// The cut-scene is being tried out by its author, with no game running around it.
  bool preview = false;
  /// The cut-scene reached its end or was stopped.
  Signal<Director&> stopped;

  /// From the start. One that is still playing ends without the notice.
  void Play();
  void Play(std::shared_ptr<const Cutscene> next);
  void Stop();
  bool IsPlaying() const { return playback_ != nullptr; }
  float Time() const { return time_; }

 private:
  enum class Phase { Ahead, On, Past };
  struct LiveTrack {
    Handle<Object> bound;
    std::unique_ptr<CutsceneMixer> mixer;
    std::vector<Phase> phases;
  };
  struct Playback {
    std::shared_ptr<const Cutscene> cutscene;
    std::vector<LiveTrack> tracks;
  };

  void Load(const Fields& fields) override;
  void OnDisabled() override;
  void OnAnimate() override;
  void Evaluate(const CutsceneTrack& track, LiveTrack& live, float time);
  void End();

  std::shared_ptr<Playback> playback_;
  float time_ = 0;
};

}  // namespace nayvo
