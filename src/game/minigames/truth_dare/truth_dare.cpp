/*
 * Sets the stage for a dialogue tree that plays the level. OnStart makes the tree of this level,
 * gives it the scene's objects as variables and opens the HUD, whose first frame starts it. From
 * then on the tree's nodes come back through Instance to spin the bottle, set the win label and
 * finish.
 */
#include "game/minigames/truth_dare/truth_dare.h"

#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/template.h"
#include "engine/time/clock.h"
#include "engine/time/random.h"
#include "framework/ui/ui_handle.h"
#include "game/minigames/common/level_tools.h"
#include "game/minigames/truth_dare/truth_dare_view.h"

namespace nayvo {
namespace {

/// How many degrees the bottle may stop from pointing straight at someone.
constexpr int kAimSpread = 30;

}  // namespace

NAYVO_COMPONENT(TruthDare);

void TruthDare::Load(const Fields& fields) {
  fields.Read("roleAniGirl", roleAniGirl);
  fields.Read("roleAniBoy", roleAniBoy);
  fields.Read("bottleObject", bottleObject);
  fields.Read("cameraObject", cameraObject);
  fields.Read("bucketObject", bucketObject);
  fields.Read("braObject", braObject);
  fields.Read("rotateCurve", rotateCurve);
  fields.Read("rotateDuration", rotateDuration);
  fields.Read("rotateRound", rotateRound);
}

void TruthDare::OnCreated() {
  MapBase::OnCreated();
  Instance = this;
}

void TruthDare::OnStart() {
  MapBase::OnStart();
  treeController = Instantiate(fmt::format("TruthDareTree/{}", cfgLevel), &GetObject()).Require<TreeController>();
  Blackboard& variables = treeController->blackboard;
  variables.SetObject("girl", roleAniGirl->GetObject());
  variables.SetObject("boy", roleAniBoy->GetObject());
  variables.SetObject("camera", cameraObject);
  variables.SetObject("bucket", bucketObject);
  variables.SetObject("bra", braObject);
  // Opened last, because the view starts the dialogue on treeController, and by then the tree must
  // exist and have its variables.
  UiHandle::OpenWindow<TruthDareView>();
}

Routine TruthDare::RotateBottle(bool isToGirl, Action onOver) {
  const float from = bottleObject->Euler().y;
  // An absolute yaw, negative so that the bottle turns backwards through its full rounds. With 12
  // rounds and a draw of 10, his spin ends at -(4320 + 10 + 180) = -4510, which is yaw 170.
  const float to = -(rotateRound * 360 + Random::Range(-kAimSpread, kAimSpread) + (isToGirl ? 0 : 180));
  for (float time = 0; time < rotateDuration; time += Clock::Delta()) {
    bottleObject->SetEuler({0, from + (to - from) * rotateCurve.Evaluate(time / rotateDuration), 0});
    co_await NextFrame();
  }
  // The loop stops before the curve is read at a share of 1, so the exact end is set here. A
  // duration of 0 skips the loop and lands here directly.
  bottleObject->SetEuler({0, to, 0});
  if (onOver) onOver();
}

// The label must be set before this runs, or the win is reported with 0.
void TruthDare::Finish() const {
  ShowWin({dq_levelend_v3});
  Log::Info("Truth Dare Finish");
}

}  // namespace nayvo
