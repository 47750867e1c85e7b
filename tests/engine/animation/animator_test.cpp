/*
 * Drives an Animator and a Director with small JSON clips and checks the poses, state names and
 * events that come out after a given time. The fixture layers the controller "toy" over "base", so
 * the state "sway" and the default come from the included one. Time passes only through the frame
 * helpers or Advance, which lets each expected position be worked out from the keys.
 */
#include "engine/animation/animator.h"

#include <gmock/gmock.h>

#include "engine/cutscene/director.h"
#include "support/frames.h"
#include "support/probe.h"

namespace nayvo {
namespace {

using namespace test;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class AnimatorTest : public testing::Test {
 protected:
  AnimatorTest() {
    Resources::AddFile("sway.json", R"({"loops": true, "events": [{"time": 0.5, "method": "Ping"}],
        "channels": [{"path": "Arm", "property": "position", "keys": [[0, [0, 0, 0]], [1, [4, 0, 0]]]}]})");
    Resources::AddFile("grow.json",
                       R"({"channels": [{"path": "Arm", "property": "scale", "keys": [[0, 3], [1, 3]]}]})");
    Resources::AddFile("base.json", R"({"default": "sway", "states": {"sway": "sway"}})");
    Resources::AddFile("toy.json", R"({"include": ["base"],
        "states": {"grow": {"clip": "grow", "next": "sway"}, "rest": {}},
        "transitions": [{"trigger": "judge", "flags": {"ok": true}, "to": "grow"},
                        {"trigger": "judge", "from": "sway", "after": 1, "to": "rest"}]})");
    toy = Make(R"({"name": "toy", "Probe": {}, "Animator": {"controller": "toy"}, "children": [{"name": "Arm"}]})");
    animator = toy->Get<Animator>();
  }

  Handle<Object> toy;
  Handle<Animator> animator;
};

TEST_F(AnimatorTest, LoopsAndSendsAnEventEachTimeRound) {
  RunSeconds(2.25f);
  // The clip lasts one second, so 2.25 s is a quarter into the third round: 4 * 0.25 = 1. The
  // normalized time keeps counting the rounds.
  EXPECT_NEAR(toy->Child("Arm").Position().x, 1, 1e-3);
  EXPECT_NEAR(animator->NormalizedTime(), 2.25f, 1e-3);
  const auto calls = Probe::Take();
  // The event at 0.5 has been passed at 0.5 s and 1.5 s; the third is due at 2.5 s.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "toy.ping "), 2);
}

TEST_F(AnimatorTest, FadesToATriggeredStateAndOnToItsNext) {
  const Object& arm = toy->Child("Arm");
  RunSeconds(0.5f);
  // No transition has this trigger, so the state of the same name is what it leads to.
  animator->SetTrigger("grow");
  RunSeconds(0.1f);
  // The values are those of a fade half done: scale is midway from 1 to 3, and position midway
  // from 2, where the arm was at the trigger, to 0.
  EXPECT_NEAR(arm.LocalScale().x, 2, 0.01);
  EXPECT_NEAR(arm.Position().x, 1, 0.01) << "what the new clip does not move goes back to rest";
  RunSeconds(1.3f);
  // 1.4 s after the trigger the one-second clip is over, and "next" has led back to "sway" with
  // the scale at rest again.
  EXPECT_EQ(animator->StateName(), "sway");
  EXPECT_EQ(arm.LocalScale().x, 1);
}

TEST_F(AnimatorTest, FlagsChooseTheTransitionAndATriggerWaitsForItsTime) {
  // With "ok" unset only the second transition fits, and its "after" holds the trigger back: still
  // "sway" at 0.9 s, "rest" at 1.1 s.
  animator->SetTrigger("judge");
  RunSeconds(0.9f);
  EXPECT_EQ(animator->StateName(), "sway");
  RunSeconds(0.2f);
  EXPECT_EQ(animator->StateName(), "rest");
  animator->SetBool("ok", true);
  // The first transition names no "from" state and no "after", so it applies from "rest" and at
  // once.
  animator->SetTrigger("judge");
  RunFrames();
  EXPECT_EQ(animator->StateName(), "grow");
}

TEST_F(AnimatorTest, PlaysFromANormalisedTimeAndNamesWhatItLacks) {
  animator->Play("sway", 0.75f);
  // A step of zero puts the pose of the new time on the objects without moving on: 4 * 0.75 = 3.
  animator->Advance(0);
  EXPECT_NEAR(toy->Child("Arm").Position().x, 3, 1e-3);
  animator->SetTrigger("fly");
  animator->Play("swim");
  // Unknown names are reported as errors and the calls return; a trigger's error also names the
  // controller file.
  EXPECT_THAT(Errors::Take(), ElementsAre(AllOf(HasSubstr("fly"), HasSubstr("toy.json")), HasSubstr("swim")));
}

TEST(Director, PlaysItsClipsFreezesAtSpeedZeroAndTellsOfTheEnd) {
  Resources::AddFile("Plots/hello.json", R"({"tracks": [
      {"clips": [{"kind": "ActivationClip", "target": "Lamp", "start": 0.5, "duration": 0.5}]},
      {"clips": [{"kind": "MotionClip", "target": "Lamp",
                  "clip": {"channels": [{"property": "position", "keys": [[0, 0], [2, [8, 0, 0]]]}]}}]}]})");
  Object& stage = Make(R"({"Director": {"cutscene": "Plots/hello"}, "children": [{"name": "Lamp", "active": false}]})");
  auto& director = stage.Require<Director>();
  std::vector<std::string> stopped;
  director.stopped.Add({}, [&](Director& which) { stopped.push_back(which.cutscene->name); });

  // At 0.75 s the lamp is inside its active span of 0.5 to 1 s, and its motion has reached 8 *
  // 0.75 / 2 = 3. Speed zero must hold both for five seconds. Two more seconds pass the last key
  // at 2 s, which ends the cutscene and reports it once.
  director.Play();
  RunSeconds(0.75f);
  director.speed = 0;
  RunSeconds(5);
  EXPECT_TRUE(stage.Child("Lamp").IsActive());
  EXPECT_NEAR(stage.Child("Lamp").Position().x, 3, 1e-3);
  director.speed = 1;
  RunSeconds(2);
  EXPECT_FALSE(stage.Child("Lamp").IsActive());
  EXPECT_NEAR(stage.Child("Lamp").Position().x, 8, 1e-3);
  EXPECT_THAT(stopped, ElementsAre("hello"));
}

}  // namespace
}  // namespace nayvo
