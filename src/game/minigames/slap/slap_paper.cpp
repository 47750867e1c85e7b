/*
 * Switches a paper's collider and cue together, and passes a tap to Slap. The tap closes the
 * papers before it hands over the index, so one turn takes one paper.
 */
#include "game/minigames/slap/slap_paper.h"

#include "engine/scene/fields.h"
#include "game/minigames/slap/slap.h"

namespace nayvo {

NAYVO_COMPONENT(SlapPaper);

void SlapPaper::Load(const Fields& fields) {
  fields.Read("index", index);
  fields.Read("cue", cue);
  animator = GetObject().Require<Animator>();
  boxCollider = GetObject().Require<BoxCollider>();
}

void SlapPaper::ActiveCollider(bool active) {
  boxCollider->SetEnabled(active);
  cue->SetActive(active);
}

void SlapPaper::OnPointer(PointerEvent, const PointerData&) {
  Slap::Instance->ActivePaperCollider(false);
  Slap::Instance->DoBoySelect(index);
}

}  // namespace nayvo
