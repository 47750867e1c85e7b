#pragma once

#include "engine/cutscene/director.h"

namespace nayvo {

/// Freezes the cut-scene as it starts, until a CutsceneTapResume is tapped.
struct CutscenePauseClip : CutsceneClip {
  /// The path of the director to freeze. With none, or one that finds no director, the clip freezes nothing.
  std::string directorReference;

  void Load(const Fields& fields) override;
  std::unique_ptr<CutsceneBehaviour> CreateBehaviour(Object& owner) const override;
};

struct CutscenePauseBehaviour : CutsceneBehaviour {
  Handle<Director> director;
  Handle<Object> openUI;

  void Initialize(Director* frozen, Object* OpenUI);
  void OnPlay() override;
};

}  // namespace nayvo
