/*
 * Outlives scene loads and drives what must go on across them: the time spent per view, the timers
 * and the tap haptics. LoadScene and DelayInvoke run on Ins, so the component must have been
 * created before either is called.
 */
#include "framework/persistence.h"

#include "engine/scene/scene.h"
#include "engine/scene/scene_loader.h"
#include "engine/time/clock.h"
#include "framework/common.h"
#include "framework/timer_handle.h"
#include "framework/ui/event_handle.h"

namespace nayvo {

NAYVO_COMPONENT(Persistence);

void Persistence::OnCreated() {
  Ins = this;
  Scene::KeepAcrossLoads(GetObject());
  TimerHandle::Init();
  EventHandle::EventBase::globalCall.Add(this, [] { Common::PlayUIImpactFeedback(Common::kHapticTap); });
}

void Persistence::OnFrame() {
  if (viewType == kHomeView) homeTime += Clock::Delta();
  if (viewType == kSkinView) skinTime += Clock::Delta();
  if (viewType == kFurnitureView) furnitureTime += Clock::Delta();
  TimerHandle::Ins().UpdateTimes(Clock::Delta());
}

void Persistence::LoadScene(int scene, Action action) {
  if (SceneLoader::ActiveIndex() != scene) {
    SceneLoader::LoadAsync(scene, *Ins, std::move(action));
  } else if (action) {
    // The scene is already active, so the action runs at once, before LoadScene returns.
    action();
  }
}

void Persistence::DelayInvoke(float time, Action call) { Ins->After(time, std::move(call)); }

}  // namespace nayvo
