#pragma once

namespace nayvo {

/// Base of a plain class `T` whose one instance is made on first use. Unlike a Singleton it is never released.
template <class T>
class BaseSingleton {
 public:
  static T& Instance() {
    static T instance;
    return instance;
  }
};

}  // namespace nayvo
