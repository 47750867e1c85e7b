#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/time/ease.h"
#include "engine/time/routine.h"

namespace nayvo {

enum class LoopType { Restart, Yoyo };

struct RunningTween;

/// Names a tween, sets it up by chained calls, and can be awaited. It is harmless once the tween has ended.
/// A tween eases out-quad in scaled time, runs on while its target is hidden, and dies with its target.
class Tween {
 public:
  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  /// Plays `count` times in all; -1 means for ever.
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  Tween SetId(std::string id) const;
  Tween IgnoreTimeScale() const;
  /// Makes it die with a second owner, such as the component that its callbacks capture.
  Tween OwnedBy(Owner owner) const;
  Tween OnUpdate(Action callback) const;
  Tween OnComplete(Action callback) const;

  bool IsActive() const;
  void Pause() const;
  void Play() const;
  /// Stops where it is, without completing.
  void Kill() const;

 private:
  friend class Tweens;
  template <class Change>
  Tween With(Change change) const;

  std::weak_ptr<RunningTween> running_;
};

/// A routine goes on once the tween has completed or was killed.
inline WaitAwaiter operator co_await(Tween tween) {
  return {{}, Until([tween] { return !tween.IsActive(); })};
}

/// Starts and runs tweens. Those that move objects are in engine/scene/motion.h.
class Tweens {
 public:
  /// Takes the eased progress from 0 to 1.
  using Apply = std::function<void(float)>;

  /// Calls `begin` when the delay is over, so that it can note where to start from, and then what it returned.
  static Tween Deferred(Owner target, float seconds, std::function<Apply()> begin);

  /// Hands `set` the values between two floats, vectors or colours.
  template <class T>
  static Tween Value(Owner target, T from, T to, float seconds, std::type_identity_t<std::function<void(T)>> set) {
    return Deferred(target, seconds, [=] { return [=](float t) { set(t == 1 ? to : Lerp(from, to, t)); }; });
  }

  /// Moves a field of the target, such as a colour, from wherever it then is.
  template <class T>
  static Tween Field(Owner target, T& field, std::type_identity_t<T> to, float seconds) {
    return Deferred(target, seconds, [&field, to] {
      return [&field, from = field, to](float t) { field = t == 1 ? to : Lerp(from, to, t); };
    });
  }

  static void KillAll(const Tracked* target);
  /// Whether a tween with that id is playing or waiting out its delay.
  static bool HasId(const std::string& id);
  static void KillId(const std::string& id);
  static void Step();
};

}  // namespace nayvo
