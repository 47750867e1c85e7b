// The track whose clips set triggers on its bound animator. Content is its only user, so it has no header.

#include "engine/animation/animator.h"
#include "engine/cutscene/cutscene_track.h"
#include "engine/scene/fields.h"

namespace nayvo {
namespace {

// Sets its trigger once per start of the clip. Without an animator it does nothing.
struct AnimatorTriggerBehaviour : CutsceneBehaviour {
  void OnPlay() override {
    if (targetAnimator) targetAnimator->SetTrigger(TriggerName);
  }

  std::string TriggerName;
  Handle<Animator> targetAnimator;
};

struct AnimatorTriggerClip : CutsceneClip {
  // Fills the prototype that CreateBehaviour copies. Its targetAnimator stays empty, because a
  // clip does not know the animator its track is bound to.
  void Load(const Fields& fields) override { fields.Read("TriggerName", template_.TriggerName); }
  std::unique_ptr<CutsceneBehaviour> CreateBehaviour(Object&) const override {
    return std::make_unique<AnimatorTriggerBehaviour>(template_);
  }

  AnimatorTriggerBehaviour template_;
};

struct AnimatorTriggerMixer : CutsceneMixer {
  explicit AnimatorTriggerMixer(Animator* animator) : m_TrackAnimator(animator) {}
  // Gives the track's animator to each clip's behaviour, which has to happen before the first
  // OnPlay. The cast throws std::bad_cast if a clip of another kind sits on this track.
  void OnGraphStart() override {
    for (Input& input : inputs)
      dynamic_cast<AnimatorTriggerBehaviour&>(*input.behaviour).targetAnimator = m_TrackAnimator;
  }

  Handle<Animator> m_TrackAnimator;
};

struct AnimatorTriggerTrack : CutsceneTrack {
  // A track bound to nothing still gets a mixer, with a null animator.
  std::unique_ptr<CutsceneMixer> CreateMixer(Object* bound) const override {
    return std::make_unique<AnimatorTriggerMixer>(bound ? bound->Get<Animator>() : nullptr);
  }
};

NAYVO_REGISTER(CutsceneClip, AnimatorTriggerClip);
NAYVO_REGISTER(CutsceneTrack, AnimatorTriggerTrack);

}  // namespace
}  // namespace nayvo
