#pragma once

#include "engine/animation/pose.h"

namespace nayvo {

/// Plays one clip on its object, with no states. A clip that does not loop stops on its last pose.
class ClipPlayer : public Component {
 public:
  /// In a template: a resource path, or the clip itself written out.
  std::shared_ptr<const AnimationClip> clip;
  bool playsWhenShown = false;
  float speed = 1;

  /// From the start.
  void Play();
  void Stop() { playing_ = false; }
  bool IsPlaying() const { return playing_; }

 private:
  void Load(const Fields& fields) override;
  void OnEnabled() override;
  void OnAnimate() override;

  Pose pose_;
  float time_ = 0;
  bool playing_ = false;
};

/// Reads a clip that a template names by its path or writes out in place.
std::shared_ptr<const AnimationClip> ReadClip(const Fields& fields, std::string_view key);

}  // namespace nayvo
