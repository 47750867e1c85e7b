#pragma once

#include "engine/scene/component.h"

namespace nayvo {

/// Base of a component `T` that is reached through its class. Unlike SceneSingleton it makes none and refuses none:
/// the one that was created last is the instance.
template <class T>
class SceneSingletonLite : public Component {
 public:
  /// Empty before the first is created, and once the last is gone.
  static Handle<T> Instance() { return instance; }

 protected:
  /// An override calls this first.
  void OnCreated() override { instance = static_cast<T*>(this); }

 private:
  static inline Handle<T> instance;
};

}  // namespace nayvo
