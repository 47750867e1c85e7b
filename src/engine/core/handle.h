#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>

namespace nayvo {

/// Base of everything that a Handle can point at: objects, components, and any plain class that owns callbacks.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked() { Expire(); }

  bool IsAlive() const { return *alive_; }

 protected:
  /// Empties every handle, which the scene does some time before it frees the memory.
  void Expire() { *alive_ = false; }

 private:
  template <class>
  friend class Handle;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowEmptyHandle(const std::type_info& pointerType);

/// A weak pointer that reads as null once its target is gone. Following an empty one throws Error.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : target_(target), alive_(target ? static_cast<const Tracked*>(target)->alive_ : nullptr) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Handle(U& target) : Handle(static_cast<T*>(&target)) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.Get())) {}

  T* Get() const { return alive_ && *alive_ ? target_ : nullptr; }
  operator T*() const { return Get(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!Get()) ThrowEmptyHandle(typeid(T*));
    return target_;
  }

  /// True when it had a target that has gone since, which tells it from a handle that never had one.
  bool IsStale() const { return alive_ && !*alive_; }

 private:
  T* target_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

/// Whom a callback belongs to. The callback is dropped once the owner is stale; no owner means it lasts.
using Owner = Handle<const Tracked>;

}  // namespace nayvo
