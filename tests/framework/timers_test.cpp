/*
 * Checks repeating timers, the view times kept by Persistence, and delayed steps tied to a
 * component. Some tests feed TimerHandle exact tick lengths, while the others run frames and
 * change the time scale. The order of firing is part of what is tested, so callbacks append to a
 * list or string.
 */
#include <gmock/gmock.h>

#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "framework/persistence.h"
#include "framework/static_utils.h"
#include "framework/timer_handle.h"
#include "support/frames.h"

namespace nayvo::test {
namespace {

using testing::ElementsAre;

TEST(Timers, FireOnceATickAndCountTimeFromTheEndOfTheDelay) {
  std::vector<float> fired;
  TimerHandle& timers = TimerHandle::Ins();
  timers.Add(1, 3, [&] { fired.push_back(-1); }, [&](float elapsed) { fired.push_back(elapsed); })->SetDelay(2);
  // Elapsed time excludes the delay: 2.5 - 2 = 0.5, too early to fire. The next tick reaches 2.5
  // and is owed two calls, but makes one, and the empty tick makes the other. The third comes at
  // 3, followed by the completion, and the 9 seconds find nothing left.
  for (const float seconds : {2.5f, 2.f, 0.f, 0.25f, 0.25f, 9.f}) timers.UpdateTimes(seconds);
  EXPECT_THAT(fired, ElementsAre(2.5f, 2.5f, 3, -1));
  // A timer with nothing to call is refused.
  EXPECT_EQ(timers.Add(1, 1, {}), nullptr);
}

TEST(Timers, RunNewestFirstAndEndWithTheirOwner) {
  std::string fired;
  TimerHandle& timers = TimerHandle::Ins();
  const auto add = [&](char name, const Tracked* owner) {
    timers.Add(0, 0, {}, [&, name](float) { fired += name; }, owner);
  };
  Tracked removed;
  auto destroyed = std::make_unique<Tracked>();
  add('a', nullptr);
  add('b', &removed);
  add('c', destroyed.get());
  add('d', &removed);
  timers.UpdateTimes(1);
  // As the newest, this one-shot runs first in its tick. It takes away b, c and d before their
  // turn, and the timer it adds has to wait for the next tick.
  timers.Add(0, 1, [&] {
    timers.Remove(Timer::HashOf(&removed));
    destroyed.reset();
    add('e', nullptr);
  });
  timers.UpdateTimes(1);
  timers.UpdateTimes(1);
  EXPECT_EQ(fired,
            "dcba"
            "a"
            "ea");
}

TEST(Persistence, OutlivesTheSceneAndKeepsScaledTime) {
  Make(R"({"Persistence": {}})");
  int calls = 0;
  Persistence::viewType = Persistence::kSkinView;
  Persistence::DelayInvoke(0.5f, [&] { ++calls; });
  TimerHandle::Ins().Add(0.5f, 1, [&] { ++calls; });
  // Both timers were started before this and must still fire afterwards.
  Scene::Unload();
  Clock::SetTimeScale(0);
  RunSeconds(1);
  EXPECT_EQ(calls, 0);
  Clock::SetTimeScale(1);
  RunSeconds(1);
  EXPECT_EQ(calls, 2);
  // Only the second with time running counts, and only for the view that was set.
  EXPECT_NEAR(Persistence::skinTime, 1, 0.02f);
  EXPECT_EQ(Persistence::homeTime + Persistence::furnitureTime, 0);
}

TEST(DelayedSteps, WaitAFrameInScaledTimeAndAreDroppedWithAHiddenOwner) {
  auto& owner = Make("{}").Add<Component>();
  std::string ran;
  StaticUtils::DelayToDo(owner, 0, [&] { ran += "scaled "; });
  // Added second but expected first: the unscaled step runs ahead of the scaled one.
  StaticUtils::DelayToDo(owner, 0, [&] { ran += "real "; }, true);
  StaticUtils::RepeatToDo(owner, 0.1f, 0.2f, 5, [&](int i) { ran += std::to_string(i); });
  RunSeconds(0.4f);
  // Hiding the owner drops the three repeats still due, and showing it again at once must not
  // bring them back.
  owner.GetObject().SetActive(false);
  owner.GetObject().SetActive(true);
  RunSeconds(1);
  EXPECT_EQ(ran, "real scaled 12");
}

}  // namespace
}  // namespace nayvo::test
