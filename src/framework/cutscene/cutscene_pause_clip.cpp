#include "framework/cutscene/cutscene_pause_clip.h"

#include "engine/scene/fields.h"
#include "framework/ui/ui_handle.h"

namespace nayvo {

NAYVO_REGISTER(CutsceneClip, CutscenePauseClip);

void CutscenePauseClip::Load(const Fields& fields) { fields.Read("directorReference", directorReference); }

std::unique_ptr<CutsceneBehaviour> CutscenePauseClip::CreateBehaviour(Object& owner) const {
  auto behaviour = std::make_unique<CutscenePauseBehaviour>();
  // An empty path would find the owner itself, but a clip bound to no director freezes nothing.
  const Object* holder = directorReference.empty() ? nullptr : owner.Find(directorReference);
  behaviour->Initialize(holder ? holder->Get<Director>() : nullptr, &UiHandle::UiRoot());
  return behaviour;
}

void CutscenePauseBehaviour::Initialize(Director* frozen, Object* OpenUI) {
  director = frozen;
  openUI = OpenUI;
}

void CutscenePauseBehaviour::OnPlay() {
  if (director) director->speed = 0;
}

}  // namespace nayvo
