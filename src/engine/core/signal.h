#pragma once

#include <functional>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/handle.h"

namespace nayvo {

using Action = std::function<void()>;

/// A list of listeners, called in the order they were added. One whose owner is gone is skipped.
template <class... Args>
class Signal {
 public:
  void Add(Owner owner, std::function<void(Args...)> listener) {
    std::erase_if(slots_, [](const Slot& slot) { return slot.owner.IsStale(); });
    slots_.push_back({std::move(owner), std::move(listener)});
  }

  void Remove(const Tracked* owner) {
    std::erase_if(slots_, [owner](const Slot& slot) { return slot.owner.IsStale() || slot.owner.Get() == owner; });
  }

  void Clear() { slots_.clear(); }
  bool IsEmpty() const { return slots_.empty(); }

  /// Listeners may add and remove listeners; the change shows from the next call.
  void Emit(Args... args) const {
    for (const Slot& slot : std::vector<Slot>(slots_)) {
      if (!slot.owner.IsStale()) Guarded([&] { slot.listener(args...); });
    }
  }

 private:
  struct Slot {
    Owner owner;
    std::function<void(Args...)> listener;
  };
  std::vector<Slot> slots_;
};

}  // namespace nayvo
