/*
 * Runs a component's life from creation to removal. Refresh compares the object's active state and
 * the enabled flag with what the component was last told, and calls only the callbacks that the
 * difference needs. Remove ends that life for good. Routines are started in the component's name,
 * so that hiding the object or removing the component can stop them together.
 */
#include "engine/scene/component.h"

#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"

namespace nayvo {
namespace {

Routine CallAfter(float seconds, Action callback) {
  co_await Seconds(seconds);
  if (callback) callback();
}

Routine CallRepeatedly(float delay, float interval, Action callback) {
  // Counting from the due time, not from the frame that met it, keeps the beat from drifting.
  for (double due = Clock::Time() + delay;; due += interval) {
    // If a beat due at 1.0 is met at 1.02 and the interval is 0.5, this waits 0.48 and not 0.5.
    co_await Seconds(static_cast<float>(due - Clock::Time()));
    Guarded(callback);
  }
}

}  // namespace

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  // Before creation only the flag changes; the Refresh that creates the component will read it.
  if (created_) Refresh();
}

void Component::Destroy() { Scene::DestroyLater(*this); }

RoutineHandle Component::Start(Routine routine) {
  if (removed_ || !object_->IsActiveInHierarchy()) return {};
  hasRoutines_ = true;
  return Routines::Start(this, std::move(routine));
}

RoutineHandle Component::After(float seconds, Action callback) {
  return Start(CallAfter(seconds, std::move(callback)));
}

RoutineHandle Component::Repeat(float delay, float interval, Action callback) {
  return Start(CallRepeatedly(delay, interval, std::move(callback)));
}

void Component::StopRoutines() {
  if (std::exchange(hasRoutines_, false)) Routines::StopAll(this);
}

void Component::Expose(std::string name, std::function<void(const std::string&)> method) {
  methods_.push_back({std::move(name), std::move(method)});
}

void Component::Expose(std::string name, Action method) {
  Expose(std::move(name), [method = std::move(method)](const std::string&) { method(); });
}

void Component::Refresh() {
  if (removed_) return;
  if (!object_->IsActiveInHierarchy()) {
    // Only hiding the object stops routines. Disabling the component alone leaves them running.
    StopRoutines();
  } else if (!created_) {
    // Set before the callback, so that a Refresh from inside OnCreated does not create it twice.
    created_ = true;
    Scene::Enlist(*this);
    Guarded([this] { OnCreated(); });
  }
  // The creation step may have hidden or destroyed the object.
  const bool running = !removed_ && created_ && enabled_ && object_->IsActiveInHierarchy();
  if (running == running_) return;
  // Stored first, so a callback that changes the state again is compared with the new value.
  running_ = running;
  Guarded([&] { running ? OnEnabled() : OnDisabled(); });
}

void Component::Remove() {
  // Set before the callbacks, so Start refuses new routines from OnDisabled and OnRemoved, and a
  // second call does nothing.
  if (std::exchange(removed_, true)) return;
  StopRoutines();
  if (std::exchange(running_, false)) Guarded([this] { OnDisabled(); });
  if (created_) Guarded([this] { OnRemoved(); });
}

}  // namespace nayvo
