/*
 * Keeps the started routines in `all` and drives them frame by frame. Start runs a routine to its
 * first wait, Step resumes those whose wait is over, and Sweep frees the ended ones. Routines that
 * await each other share one RunningRoutine, where the innermost leaves its frame and its Wait.
 * Stopping only sets a flag; the coroutine stays in place until Sweep.
 */
#include "engine/time/routine.h"

#include <algorithm>
#include <vector>

#include "engine/core/error.h"
#include "engine/time/clock.h"

namespace nayvo {

struct RunningRoutine {
  Routine routine;
  Owner owner;
  /// The innermost routine, which is the one that waits.
  std::coroutine_handle<> waiting;
  Wait wait;
  int64_t waitFrame = 0;
  bool stopped = false;

  bool IsOver() const { return stopped || owner.IsStale(); }
};

namespace {

/// Summing frame times must not make a wait of a whole number of frames one frame longer.
constexpr double kRounding = 1e-6;

std::vector<std::shared_ptr<RunningRoutine>> all;

}  // namespace

Wait NextFrame() { return {}; }
Wait Until(std::function<bool()> condition) { return {std::move(condition)}; }

Wait Seconds(float seconds) {
  // The due time is fixed by this call, not by a later co_await.
  return {[due = Clock::Time() + seconds - kRounding] { return Clock::Time() >= due; }};
}

Wait RealSeconds(float seconds) {
  return {[due = Clock::RealTime() + seconds - kRounding] { return Clock::RealTime() >= due; }};
}

// Starts the inner routine at once by handing control to its frame. When that ends, its final
// suspend resumes `caller` in the same way.
std::coroutine_handle<> Routine::await_suspend(Frame caller) {
  frame_.promise().caller = caller;
  frame_.promise().running = caller.promise().running;
  return frame_;
}

void Routine::await_resume() const {
  if (frame_.promise().failure) std::rethrow_exception(frame_.promise().failure);
}

void WaitAwaiter::await_suspend(Routine::Frame frame) {
  RunningRoutine& running = *frame.promise().running;
  running.waiting = frame;
  running.wait = std::move(wait);
  running.waitFrame = Clock::Frame();
}

bool RoutineHandle::IsRunning() const {
  const auto running = running_.lock();
  return running && !running->IsOver();
}

void RoutineHandle::Stop() {
  if (const auto running = running_.lock()) running->stopped = true;
}

RoutineHandle Routines::Start(Owner owner, Routine routine) {
  // Taken before the move below, which empties `routine`.
  const Routine::Frame frame = routine.frame_;
  const auto running = std::make_shared<RunningRoutine>(RunningRoutine{std::move(routine), std::move(owner), frame});
  // Must be set before Resume, because the first wait stores itself through this pointer.
  frame.promise().running = running.get();
  all.push_back(running);
  Resume(*running);
  RoutineHandle handle;
  handle.running_ = running;
  return handle;
}

void Routines::Resume(RunningRoutine& running) {
  running.waiting.resume();
  if (!running.routine.frame_.done()) return;
  running.stopped = true;
  Guarded([&] { running.routine.await_resume(); });
}

void Routines::StopAll(const Tracked* owner) {
  for (const auto& running : all) {
    if (running->owner.Get() == owner) running->stopped = true;
  }
}

void Routines::Step() {
  for (size_t i = 0; i < all.size(); ++i) {
    // Resuming may start routines and grow `all`, which moves the pointers but not what they point
    // to.
    RunningRoutine& running = *all[i];
    // A wait made in this frame is not asked yet, which also covers routines started during this
    // loop.
    if (running.IsOver() || running.waitFrame == Clock::Frame()) continue;
    try {
      if (!running.wait.isOver || running.wait.isOver()) Resume(running);
    } catch (const std::exception& error) {
      // Reached when a condition throws; an exception in the routine itself is kept in its promise
      // and rethrown in Resume.
      running.stopped = true;
      Errors::Report(error.what());
    }
  }
}

void Routines::Sweep() {
  // Freeing a routine runs the destructors of its locals, which may start routines: take the ended ones out first.
  const auto ended = std::stable_partition(all.begin(), all.end(), [](const auto& r) { return !r->IsOver(); });
  const std::vector<std::shared_ptr<RunningRoutine>> freed(ended, all.end());
  all.erase(ended, all.end());
}

}  // namespace nayvo
