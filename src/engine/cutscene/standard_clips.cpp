// The two clip kinds that every cut-scene may need. Content is their only user, so they have no header.

#include "engine/animation/clip_player.h"
#include "engine/cutscene/cutscene_clip.h"
#include "engine/scene/fields.h"

namespace nayvo {
namespace {

/// Shows or hides `target`, and puts it back when the clip ends unless it `lasts`.
struct ActivationClip : CutsceneClip {
  struct Behaviour : CutsceneBehaviour {
    Behaviour(const ActivationClip& clip, Object& target) : clip(clip), target(target) {}
    void OnPlay() override {
      wasActive = target->IsActive();
      target->SetActive(clip.active);
    }
    void OnPause() override {
      if (target && !clip.lasts) target->SetActive(wasActive);
    }

    const ActivationClip& clip;
    Handle<Object> target;
    bool wasActive = false;
  };

  void Load(const Fields& fields) override {
    fields.Read("target", target);
    fields.Read("active", active);
    fields.Read("lasts", lasts);
  }
  std::unique_ptr<CutsceneBehaviour> CreateBehaviour(Object& owner) const override {
    return std::make_unique<Behaviour>(*this, owner.Child(target));
  }

  std::string target;
  bool active = true;
  bool lasts = false;
};

/// Plays the animation `clip` on `target`; by default for as long as the animation lasts.
struct MotionClip : CutsceneClip {
  struct Behaviour : CutsceneBehaviour {
    Behaviour(std::shared_ptr<const AnimationClip> clip, Object& target) : clip(std::move(clip)), target(target) {}
    void OnProcess(float time) override {
      pose.Apply(*target, clip, clip->loops ? std::fmod(time, clip->duration) : time);
    }

    std::shared_ptr<const AnimationClip> clip;
    Handle<Object> target;
    Pose pose;
  };

  void Load(const Fields& fields) override {
    fields.Read("target", target);
    clip = ReadClip(fields, "clip");
    if (!clip) throw Error("a MotionClip needs a clip");
    if (duration <= 0) duration = clip->duration;
  }
  std::unique_ptr<CutsceneBehaviour> CreateBehaviour(Object& owner) const override {
    return std::make_unique<Behaviour>(clip, owner.Child(target));
  }

  std::string target;
  std::shared_ptr<const AnimationClip> clip;
};

NAYVO_REGISTER(CutsceneClip, ActivationClip);
NAYVO_REGISTER(CutsceneClip, MotionClip);

}  // namespace
}  // namespace nayvo
