#pragma once

#include <string>
#include <vector>

#include "engine/core/registry.h"
#include "engine/core/signal.h"
#include "engine/time/routine.h"

namespace nayvo {

class Fields;
class Object;

/// A piece of behaviour or data on an object, which owns it. An exception from a callback is counted and survived.
class Component : public Tracked {
 public:
  Object& GetObject() const { return *object_; }

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled, on an object that is active in the hierarchy.
  bool IsRunning() const { return running_; }

  /// Removes this component alone, at the end of the frame.
  void Destroy();

  /// Runs a routine up to its first wait. It is dropped when the object is hidden or the component destroyed, and
  /// does not start at all on a hidden object.
  RoutineHandle Start(Routine routine);
  /// Calls back after scaled seconds; a routine like any other.
  RoutineHandle After(float seconds, Action callback);
  /// Calls back after `delay` and then every `interval` scaled seconds.
  RoutineHandle Repeat(float delay, float interval, Action callback);
  void StopRoutines();

 protected:
  /// Lets Object::SendMessage, and so animation events and the native side, call this by name.
  void Expose(std::string name, std::function<void(const std::string&)> method);
  void Expose(std::string name, Action method);

  /// Reads the template's values. The whole template is built by then, but nothing in it is created yet.
  virtual void Load(const Fields&) {}
  /// Runs once, inside the call that creates the object or first activates it.
  virtual void OnCreated() {}
  virtual void OnEnabled() {}
  virtual void OnDisabled() {}
  /// Runs once, before the component's first frame.
  virtual void OnFirstFrame() {}
  /// Runs when a created component is destroyed, while its object and the children are still there.
  virtual void OnRemoved() {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnQuit() {}

 private:
  friend class Object;
  friend class Scene;
  friend class Template;

  enum Step { kFixedStep, kFrame, kAnimate, kLateFrame, kStepCount };

  // The steps of a frame, in order. One that is not overridden takes itself off the scene's list.
  virtual void OnFixedStep() { idle_[kFixedStep] = true; }
  virtual void OnFrame() { idle_[kFrame] = true; }
  virtual void OnAnimate() { idle_[kAnimate] = true; }
  virtual void OnLateFrame() { idle_[kLateFrame] = true; }

  /// Runs the callbacks that a change of the active or enabled state calls for.
  void Refresh();
  void Remove();

  struct Method {
    std::string name;
    std::function<void(const std::string&)> call;
  };

  Object* object_ = nullptr;
  std::vector<Method> methods_;
  bool idle_[kStepCount] = {};
  bool enabled_ = true;
  bool created_ = false;
  bool running_ = false;
  bool begun_ = false;
  bool removed_ = false;
  bool hasRoutines_ = false;
};

/// Write this in a component's source, inside its namespace, to let templates name the class.
#define NAYVO_COMPONENT(Type) NAYVO_REGISTER(::nayvo::Component, Type)

}  // namespace nayvo
