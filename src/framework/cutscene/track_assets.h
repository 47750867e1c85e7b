#pragma once

#include "engine/cutscene/cutscene_clip.h"

namespace nayvo {

class AudioSource;
class RoleAni;

/// The cut-scene clip that fires one event as it starts.
struct TrackAssets : CutsceneClip {
  enum class Type {
    Mask = 1,
    /// `param` is a trigger for the character `obj`, by default the director's child "Role".
    Ani,
    Dialog,
    /// `param` is a sound key.
    Voice,
    /// `param` is a talk key, and may go on with ":" and whole seconds.
    Talk,
  };

  Type type = Type::Mask;
  std::string param;
  Vec3 pos{0};
  std::string obj;

  void Load(const Fields& fields) override;
  std::unique_ptr<CutsceneBehaviour> CreateBehaviour(Object& owner) const override;
};

struct TrackBehaver : CutsceneBehaviour {
  TrackAssets::Type type = TrackAssets::Type::Mask;
  std::string param;
  Vec3 pos{0};
  Handle<Object> obj;
  Handle<RoleAni> roleAni;
  /// See Director::preview. The clip then brings what it needs by itself, and takes it away again as it ends.
  bool preview = false;

  void OnPlay() override;
  void OnPause() override;

 private:
  void Preview();
  void PlayVoice();

  Handle<Object> uiRoot_;
  Handle<AudioSource> voice_;
};

}  // namespace nayvo
