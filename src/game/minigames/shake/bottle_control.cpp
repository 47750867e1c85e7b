/*
 * Makes the bottle's pressure visible through swelling, colour and shaking, and undoes each of
 * them again. The setters act at once, while the returns to normal run over several frames as a
 * routine or a tween. The undoing relies on what was saved earlier: the colour in OnFirstFrame and
 * the resting rotation at the start of a joggle.
 */
#include "game/minigames/shake/bottle_control.h"

#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/motion.h"
#include "game/minigames/common/level_tools.h"

namespace nayvo {
namespace {

constexpr float kFullWeight = 100;
constexpr float kCapFlight = 50;
constexpr float kCapFlightTime = 1.5f;

}  // namespace

NAYVO_COMPONENT(BottleControl);

void BottleControl::Load(const Fields& fields) {
  fields.Read("bottleJoggleTimer", bottleJoggleTimer);
  fields.Read("bottleColorReturnSpeed", bottleColorReturnSpeed);
}

void BottleControl::OnCreated() {
  SceneSingletonLite::OnCreated();
  bottleCap = GetObject().Child(1);
  MsgHandle::Instance().Add(Msg::BottleStopJoggle, this, &BottleControl::BottleStopJoggle);
}

void BottleControl::OnDisabled() { MsgHandle::Instance().Remove(Msg::BottleStopJoggle, this); }

void BottleControl::OnFirstFrame() {
  bottleRenderer = GetObject().Child(0).Require<MeshRenderer>();
  bottleColorInit = Glass().GetColor("_Color");
}

void BottleControl::FunctionOfGetFat(float weight) {
  Log::Info("{}dsadasdasd45ad4as6d4as65d4as465s4a", weight);
  FunctionOfGetFat(*bottleRenderer, weight);
}

// Callers count in hundredths and the renderer in shares of one, so 65 becomes 0.65.
void BottleControl::FunctionOfGetFat(MeshRenderer& renderer, float weight) {
  renderer.SetBlendWeight(0, weight / kFullWeight);
}

// Starts from the weight that the mesh shows now, so it works from any stage. The step is taken
// per frame and not per second: from 100 at 4 a frame it needs 25 frames.
Routine BottleControl::BottleFromBigToNormalSlow() {
  float weight = bottleRenderer->BlendWeight(0) * kFullWeight;
  while (weight > 0) {
    Log::Error("是否进了协程");
    weight -= bottleColorReturnSpeed;
    FunctionOfGetFat(weight);
    co_await NextFrame();
  }
}

void BottleControl::BottleChangeColor(float factor) {
  // Scales the saved colour and not the current one, so repeated calls with 0.3 stay at 30% green
  // and blue and do not darken further.
  Glass().SetColor("_Color", bottleColorInit * Color(1, factor, factor, 1));
}

void BottleControl::BottleColorReturnNormal() {
  Tweens::Value(this, Glass().GetColor("_Color"), bottleColorInit, 1, [this](Color color) {
    Glass().SetColor("_Color", color);
  }).SetEase(Ease::Linear);
}

void BottleControl::BottleJoggle(float strength) {
  // It is restarted on every move of the pointer, and would wander off if each began where the last was cut short.
  Settle();
  joggleRest_ = GetObject().LocalRotation();
  tweenerJoggle = Motion::ShakeRotation(GetObject(), Vec3(strength), bottleJoggleTimer).SetLoops(-1, LoopType::Yoyo);
}

void BottleControl::BottleStopJoggle() {
  Log::Error("停止抖动的方法");
  Settle();
}

// Ends the joggle and puts back the rotation it began from. Without an active tween it leaves the
// bottle alone, so it may be called at any time, and a rotation saved long ago is not applied by
// mistake.
void BottleControl::Settle() {
  if (!tweenerJoggle.IsActive()) return;
  std::exchange(tweenerJoggle, {}).Kill();
  GetObject().SetLocalRotation(joggleRest_);
}

void BottleControl::BottleCapFlyAway() {
  Motion::Move(*bottleCap, bottleCap->LocalPosition() + bottleCap->Up() * kCapFlight, kCapFlightTime);
}

}  // namespace nayvo
