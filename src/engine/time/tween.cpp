/*
 * Holds the running tweens in `all` and moves them once per Step. Deferred adds one and returns a
 * Tween that refers to it weakly; the chained setters change it through With and do nothing once
 * it is gone. Advance works out loop and progress from the elapsed time, then calls the apply
 * function and the callbacks. Killing only sets `ended`; Step drops such tweens at its end.
 */
#include "engine/time/tween.h"

#include <algorithm>
#include <vector>

#include "engine/time/clock.h"

namespace nayvo {

// Deferred fills the first three fields by position, so their order matters.
struct RunningTween {
  Owner target;
  float duration = 0;
  std::function<Tweens::Apply()> begin;
  // Empty until the delay is over, then what `begin` returned.
  Tweens::Apply apply;
  Owner owner;
  Action onUpdate;
  Action onComplete;
  std::string id;
  Ease ease = Ease::OutQuad;
  LoopType loopType = LoopType::Restart;
  int loops = 1;
  float delay = 0;
  // Includes the delay.
  double elapsed = 0;
  bool unscaled = false;
  bool paused = false;
  bool ended = false;

  bool IsOver() const { return ended || target.IsStale() || owner.IsStale(); }
};

namespace {

// Lets frame times that sum to just under the full length count as complete.
constexpr double kRounding = 1e-6;

std::vector<std::shared_ptr<RunningTween>> all;

void Advance(RunningTween& tween) {
  tween.elapsed += tween.unscaled ? Clock::UnscaledDelta() : Clock::Delta();
  const double played = tween.elapsed - tween.delay;
  if (played < 0) return;
  if (!tween.apply) tween.apply = tween.begin();

  // A duration of 0 completes on the first step after the delay, even with endless loops.
  const bool done = tween.duration <= 0 || (tween.loops >= 0 && played + kRounding >= tween.duration * tween.loops);
  // With a duration of 0.5 and 3 loops, 1.2 seconds played give loop 2 and t 0.4. When done, the
  // last loop is taken at t 1, so a Yoyo of 2 loops ends back at 0.
  const int loop = done ? std::max(tween.loops, 1) - 1 : static_cast<int>(played / tween.duration);
  const float t = done ? 1 : static_cast<float>(played / tween.duration - loop);
  const bool backwards = tween.loopType == LoopType::Yoyo && loop % 2 == 1;
  tween.apply(Eased(tween.ease, backwards ? 1 - t : t));
  // Each call may kill the tween or its target, so this is asked again before the next one; a
  // tween killed here does not complete.
  if (tween.onUpdate && !tween.IsOver()) tween.onUpdate();
  if (!done || tween.IsOver()) return;
  // Set before the callback, which then sees the tween as over and its id as free.
  tween.ended = true;
  if (tween.onComplete) tween.onComplete();
}

}  // namespace

template <class Change>
Tween Tween::With(Change change) const {
  if (const auto running = running_.lock()) change(*running);
  return *this;
}

Tween Tween::SetEase(Ease ease) const {
  return With([&](RunningTween& tween) { tween.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
  return With([&](RunningTween& tween) { tween.delay = seconds; });
}

Tween Tween::SetLoops(int count, LoopType type) const {
  return With([&](RunningTween& tween) {
    tween.loops = count;
    tween.loopType = type;
  });
}

Tween Tween::SetId(std::string id) const {
  return With([&](RunningTween& tween) { tween.id = std::move(id); });
}

Tween Tween::IgnoreTimeScale() const {
  return With([](RunningTween& tween) { tween.unscaled = true; });
}

Tween Tween::OwnedBy(Owner owner) const {
  return With([&](RunningTween& tween) { tween.owner = owner; });
}

Tween Tween::OnUpdate(Action callback) const {
  return With([&](RunningTween& tween) { tween.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(Action callback) const {
  return With([&](RunningTween& tween) { tween.onComplete = std::move(callback); });
}

bool Tween::IsActive() const {
  const auto running = running_.lock();
  return running && !running->IsOver();
}

// A paused tween stays active: it keeps its id, and a routine that awaits it goes on waiting.
void Tween::Pause() const {
  With([](RunningTween& tween) { tween.paused = true; });
}

void Tween::Play() const {
  With([](RunningTween& tween) { tween.paused = false; });
}

void Tween::Kill() const {
  With([](RunningTween& tween) { tween.ended = true; });
}

Tween Tweens::Deferred(Owner target, float seconds, std::function<Apply()> begin) {
  Tween tween;
  tween.running_ = all.emplace_back(std::make_shared<RunningTween>(RunningTween{target, seconds, std::move(begin)}));
  return tween;
}

void Tweens::KillAll(const Tracked* target) {
  for (const auto& tween : all) tween->ended |= tween->target.Get() == target;
}

bool Tweens::HasId(const std::string& id) {
  return std::ranges::any_of(all, [&id](const auto& tween) { return tween->id == id && !tween->IsOver(); });
}

void Tweens::KillId(const std::string& id) {
  for (const auto& tween : all) tween->ended |= tween->id == id;
}

void Tweens::Step() {
  // A tween that a callback starts first moves in the next frame.
  for (size_t i = 0, count = all.size(); i < count; ++i) {
    RunningTween& tween = *all[i];
    if (tween.IsOver() || tween.paused) continue;
    try {
      Advance(tween);
    } catch (const std::exception& error) {
      // A tween that throws is dropped, and the others still move.
      tween.ended = true;
      Errors::Report(error.what());
    }
  }
  std::erase_if(all, [](const auto& tween) { return tween->IsOver(); });
}

}  // namespace nayvo
