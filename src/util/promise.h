#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/error.h"

namespace nayvo {

/// A value that arrives later, or the reason why it never will. Copies share one outcome, and only the first
/// `Resolve` or `Reject` counts. Main thread only.
template <class T>
class Promise {
 public:
  using OnResolved = std::function<void(const T&)>;
  using OnRejected = std::function<void(const Error&)>;

  void Resolve(T value) const { Settle(std::move(value)); }
  void Reject(Error error) const { Settle(std::move(error)); }

  /// Runs one of the two when the promise is settled, which may be at once.
  void Then(OnResolved resolved, OnRejected rejected = {}) const {
    state_->listeners.emplace_back(std::move(resolved), std::move(rejected));
    Notify();
  }

  /// Settles the other promise in the same way as this one.
  void Forward(const Promise& other) const {
    Then([other](const T& value) { other.Resolve(value); }, [other](const Error& error) { other.Reject(error); });
  }

 private:
  struct State {
    std::variant<std::monostate, T, Error> outcome;
    std::vector<std::pair<OnResolved, OnRejected>> listeners;

    bool IsPending() const { return outcome.index() == 0; }
  };

  template <class Outcome>
  void Settle(Outcome outcome) const {
    if (!state_->IsPending()) return;
    state_->outcome = std::move(outcome);
    Notify();
  }

  void Notify() const {
    const std::shared_ptr<State> state = state_;
    if (state->IsPending()) return;
    for (const auto& [resolved, rejected] : std::exchange(state->listeners, {})) {
      if (const T* value = std::get_if<T>(&state->outcome); value && resolved) resolved(*value);
      if (const Error* error = std::get_if<Error>(&state->outcome); error && rejected) rejected(*error);
    }
  }

  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace nayvo
