#pragma once

#include <memory>

namespace nayvo {

/// Base of a plain class `T` that has one instance, made on first use.
template <class T>
class Singleton {
 public:
  virtual ~Singleton() = default;

  static T& Instance() {
    if (!m_instance) {
      m_instance = std::make_unique<T>();
      m_instance->Init();
    }
    return *m_instance;
  }

  /// Forgets the instance without disposing of it. The next `Instance` makes a new one.
  static void Release() { m_instance.reset(); }

  /// Runs once the instance can be reached through `Instance`.
  virtual void Init() {}
  virtual void Dispose() = 0;

 private:
  static inline std::unique_ptr<T> m_instance;
};

}  // namespace nayvo
