#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/handle.h"

namespace nayvo {

/// What a routine waits for. It is asked once a frame, from the next frame on.
struct Wait {
  std::function<bool()> isOver;
};

Wait NextFrame();
/// Scaled time. Zero or less means the next frame.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
Wait Until(std::function<bool()> condition);

struct RunningRoutine;

/// A timed sequence written as a coroutine. It does nothing until it is started (Component::Start) or awaited by
/// another routine, and it can await a Wait, a Tween or a Routine.
/// Take arguments by value, and never make one from a lambda that captures: both would be gone at the first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(Frame caller);
  void await_resume() const;

 private:
  friend class Routines;
  explicit Routine(Frame frame) : frame_(frame) {}
  Frame frame_;
};

struct Routine::promise_type {
  struct ReturnToCaller : std::suspend_always {
    std::coroutine_handle<> await_suspend(Frame frame) noexcept { return frame.promise().caller; }
  };

  Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
  std::suspend_always initial_suspend() { return {}; }
  ReturnToCaller final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { failure = std::current_exception(); }

  RunningRoutine* running = nullptr;
  std::coroutine_handle<> caller = std::noop_coroutine();
  std::exception_ptr failure;
};

struct WaitAwaiter : std::suspend_always {
  Wait wait;
  void await_suspend(Routine::Frame frame);
};

inline WaitAwaiter operator co_await(Wait wait) { return {{}, std::move(wait)}; }

/// Names a started routine. It is harmless once the routine has ended.
class RoutineHandle {
 public:
  bool IsRunning() const;
  /// A routine that stops itself runs on to its next wait.
  void Stop();

 private:
  friend class Routines;
  std::weak_ptr<RunningRoutine> running_;
};

/// Runs the started routines, oldest first. An exception ends its routine and is counted.
class Routines {
 public:
  /// Runs the routine up to its first wait. It is dropped when the owner is gone.
  static RoutineHandle Start(Owner owner, Routine routine);
  static void StopAll(const Tracked* owner);
  static void Step();
  /// Frees the routines that have ended or lost their owner.
  static void Sweep();

 private:
  static void Resume(RunningRoutine& running);
};

}  // namespace nayvo
