/*
 * Steps the clock by fixed frames and checks when routines and tweens run, and what ends them
 * early. Routines and timers are started on a Probe, which owns them, and stop along with it;
 * tweens stop with their target, an owner or an id. The expected numbers follow from frames of a
 * sixtieth of a second, so they hold only for that length of frame.
 */
#include <gmock/gmock.h>

#include "engine/scene/motion.h"
#include "engine/time/clock.h"
#include "support/frames.h"
#include "support/probe.h"

namespace nayvo {
namespace {

using namespace test;
using testing::ElementsAre;

Probe& MakeProbe() { return Make(R"({"Probe": {}})").Require<Probe>(); }

Routine Inner(std::vector<int64_t>* frames) {
  co_await Seconds(0.5f);
  frames->push_back(Clock::Frame());
  throw Error("from inside");
}

Routine Outer(std::vector<int64_t>* frames) {
  frames->push_back(Clock::Frame());
  // A wait of zero still gives way until the next frame, hence the step from frame 0 to 1.
  co_await Seconds(0);
  frames->push_back(Clock::Frame());
  co_await Inner(frames);
  // Reached only if the error thrown in Inner were lost, as it passes through co_await and ends
  // this routine too.
  frames->push_back(-1);
}

TEST(Routine, WaitsExactFramesAndAFailureEndsTheWholeChain) {
  std::vector<int64_t> frames;
  const RoutineHandle handle = MakeProbe().Start(Outer(&frames));
  RunSeconds(1);
  // Half a second is 30 frames, counted from frame 1 where the inner wait begins.
  EXPECT_THAT(frames, ElementsAre(0, 1, 31));
  EXPECT_THAT(Errors::Take(), ElementsAre("from inside"));
  EXPECT_FALSE(handle.IsRunning());
}

TEST(Routine, IsDroppedWithItsOwner) {
  const std::function<void(Probe&, RoutineHandle)> endings[] = {
      [](Probe&, RoutineHandle handle) { handle.Stop(); }, [](Probe& probe, RoutineHandle) { probe.Destroy(); },
      [](Probe& probe, RoutineHandle) { probe.GetObject().DestroyNow(); },
      [](Probe& probe, RoutineHandle) {
        // Hiding drops the routine for good; showing the object again does not bring it back.
        probe.GetObject().SetActive(false);
        probe.GetObject().SetActive(true);
      }};
  for (const auto& end : endings) {
    Probe& probe = MakeProbe();
    end(probe, probe.After(0.1f, [] { ADD_FAILURE(); }));
    RunSeconds(0.2f);
  }
}

TEST(Routine, RepeatsInScaledTimeWithoutDrift) {
  int calls = 0;
  MakeProbe().Repeat(0.11f, 0.11f, [&] { ++calls; });
  Clock::SetTimeScale(0);
  RunSeconds(1);
  EXPECT_EQ(calls, 0);
  Clock::SetTimeScale(2);
  // A negative scale is ignored and 2 stays in force, as the count below needs time to go on at
  // double speed.
  Clock::SetTimeScale(-1);
  RunSeconds(5.52f);
  // 5.52 seconds at double speed make 11.04, which holds 100 whole intervals of 0.11. An interval
  // lasts 3.3 frames, and rounding each up to 4 would leave only about 82 calls.
  EXPECT_EQ(calls, 100);
}

TEST(Tween, StartsAfterItsDelayFromWhereTheObjectThenIs) {
  Object& object = Make("{}");
  int completions = 0;
  Motion::MoveLocal(object, Motion::Axis::X, 10, 1).SetDelay(0.5f).OnComplete([&] { ++completions; });
  RunSeconds(0.25f);
  object.SetLocalPosition({2, 3, 0});
  RunSeconds(0.75f);
  // The tween starts at 0.5 from x = 2, not from 0. Half a second later it has covered three
  // quarters of the 8 units left, and 2 + 6 = 8. Only x is driven, so y keeps its 3.
  EXPECT_CLOSE(object.Position(), Vec3(8, 3, 0), 1e-3f) << "out-quad is three quarters there at half time";
  RunSeconds(1);
  EXPECT_EQ(object.Position().x, 10);
  EXPECT_EQ(completions, 1);
}

TEST(Tween, LoopsPausesAndTurnsAllTheWayRound) {
  Object& object = Make("{}");
  // Without Turn::Full a target of 360 degrees is the same orientation as the start, and nothing
  // would need to turn.
  const Tween turn = Motion::RotateLocal(object, {0, 0, 360}, 1, Motion::Turn::Full).SetEase(Ease::Linear);
  turn.SetLoops(2, LoopType::Yoyo);
  RunSeconds(0.25f);
  turn.Pause();
  RunSeconds(1);
  EXPECT_NEAR(object.LocalEuler().z, 90, 0.1);
  turn.Play();
  RunSeconds(1);
  // The paused second does not count, so 1.25 have passed: a full turn and then a quarter of the
  // way back, 360 - 90.
  EXPECT_NEAR(object.LocalEuler().z, 270, 0.1);
  RunSeconds(0.75f);
  EXPECT_FALSE(turn.IsActive());
}

TEST(Tween, DiesWithItsTargetOrOwnerOrId) {
  const auto fail = [] { ADD_FAILURE(); };
  Object& target = Make("{}");
  Object& owner = Make("{}");
  Object& bystander = Make("{}");
  Motion::Move(target, Vec3(1), 0.2f).OnComplete(fail);
  // The bystander outlives this tween, so only the owner's end can stop it.
  Motion::Move(bystander, Vec3(1), 0.2f).OwnedBy(owner).OnComplete(fail);
  Motion::Scale(bystander, Vec3(2), 0.2f).SetId("grow").OnComplete(fail);
  target.Destroy();
  owner.Destroy();
  Tweens::KillId("grow");
  RunSeconds(0.5f);
}

TEST(Tween, AShakeEndsWhereItBegan) {
  Object& object = Make(R"({"position": [1, 2, 3]})");
  Motion::ShakePosition(object, Vec3(1), 0.5f);
  RunSeconds(0.1f);
  EXPECT_GT(glm::distance(object.Position(), Vec3(1, 2, 3)), 0.3f);
  RunSeconds(0.5f);
  // Exact equality, so no remainder of the shaking may be left in the position.
  EXPECT_EQ(object.Position(), Vec3(1, 2, 3));
}

}  // namespace
}  // namespace nayvo
