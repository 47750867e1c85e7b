#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace nayvo {

/// Owns every object and runs the components' callbacks. SceneLoader changes what it holds.
class Scene {
 public:
  static const std::vector<Object*>& Roots() { return MutableRoots(); }
  /// The first active object of that name anywhere, or null. After a "/" follows the path of a child.
  static Object* Find(std::string_view name);
  static Object* FindWithTag(std::string_view tag);

  /// The first T on an active object, or null.
  template <class T>
  static T* FindComponent() {
    for (Object* object : ActiveObjects()) {
      if (T* found = object->Get<T>()) return found;
    }
    return nullptr;
  }

  /// Makes the root above this object, with all below it, survive scene loads.
  static void KeepAcrossLoads(Object& object);
  /// Destroys at once every root that is not kept across loads.
  static void Unload();
  /// Destroys everything, as the program ends.
  static void Clear();

  // For the frame loop

  static void RunFirstFrames();
  static void RunFixedStep();
  static void RunFrame();
  static void RunAnimation();
  static void RunLateFrame();
  /// Carries out the frame's destruction and frees the memory.
  static void EndFrame();
  static void NotifyPause(bool paused);
  static void NotifyFocus(bool focused);
  static void NotifyQuit();

 private:
  friend class Component;
  friend class Object;

  static std::vector<Object*>& MutableRoots();
  static std::vector<Object*> ActiveObjects();
  static Object& Adopt(std::unique_ptr<Object> object);
  static void Enlist(Component& component);
  static void DestroyLater(Object& object);
  static void DestroyLater(Component& component);
  static void DestroyNow(Object& object);
  static void DestroyNow(Component& component);
  static void Run(Component::Step step, void (Component::*callback)());
  static void Notify(const std::function<void(Component&)>& tell);
  static void FreeDestroyed();
};

}  // namespace nayvo
