#pragma once

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/scene.h"

namespace nayvo {

/// Base of a component `T` that has one instance, made on first use under the lasting object "Boot".
/// Once any instance has been destroyed no other is made, so that nothing is created while the app ends.
template <class T>
class SceneSingleton : public Component {
 public:
  /// Null once the instance is gone.
  static T* Instance() {
    if (mInstance || applicationIsQuitting) return mInstance;
    mInstance = Scene::FindComponent<T>();
    if (mInstance) return mInstance;
    Object* parent = Scene::Find("Boot");
    return &Object::Create(TypeName(typeid(T)), parent ? parent : &Object::Create("Boot")).template Add<T>();
  }

  /// Calling it on `Instance()` makes sure that the instance exists.
  void Startup() {}
  virtual void Dispose() {}

  void DestroySelf() {
    Dispose();
    mInstance = nullptr;
    applicationIsQuitting = true;
    GetObject().Destroy();
  }

 protected:
  virtual void Init() {}

  void OnCreated() override {
    if (!mInstance) mInstance = static_cast<T*>(this);
    Object* parent = GetObject().Parent();
    if (mInstance != this) {
      Log::Warning("Destroy unused instances of {}   Boot has/have {} child(ren)", TypeName(typeid(T)),
                   parent ? parent->ChildCount() : 0);
      return GetObject().Destroy();
    }
    if (parent) Scene::KeepAcrossLoads(*parent);
    Init();
  }

  void OnRemoved() override { applicationIsQuitting = true; }

 private:
  static inline Handle<T> mInstance;
  static inline bool applicationIsQuitting = false;
};

}  // namespace nayvo
