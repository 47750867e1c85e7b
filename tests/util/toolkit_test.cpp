/*
 * Checks small helpers one by one: a list with pooled arrays, routines and action queues, scene
 * singletons, a state machine and two network helpers. Several of them live beyond a single object
 * or scene, so the tests move time on by running frames and unload the scene to see what survives.
 */
#include <gmock/gmock.h>

#include "engine/scene/scene.h"
#include "support/frames.h"
#include "support/web_server.h"
#include "util/collections/better_list.h"
#include "util/routines/coroutine_executor.h"
#include "util/routines/coroutine_manager.h"
#include "util/scene_singleton.h"
#include "util/states/lite_sm.h"
#include "util/web/net_work_utils.h"
#include "util/web/url_verifier.h"

namespace nayvo {
namespace {

using testing::ElementsAre;

TEST(BetterList, EditsLikeAListAndForgivesBadIndices) {
  BetterList<std::string> list;
  const std::string more[] = {"x", "bb", "c", "aa"};
  // Both bad indices append, which gives a, d. The range then starts at the second of four words,
  // and its count of 99 is cut to the three that are left.
  list.Insert(-1, "a");
  list.Insert(7, "d");
  list.InsertRange(1, 1, more, 99);
  list.RemoveAt(list.size);
  EXPECT_THROW(list.InsertRange(9, more, 1), std::out_of_range);
  EXPECT_THAT(list.ToArray(), ElementsAre("a", "bb", "c", "aa", "d"));
  // The unsigned difference wraps round for a shorter left word, and the cast makes it negative
  // again: 1 - 2 becomes -1. Words of equal length must keep their order for the results below.
  list.Sort([](const std::string& left, const std::string& right) { return int(left.size() - right.size()); });
  EXPECT_TRUE(list.Remove("c"));
  EXPECT_EQ(list.Pop(), "aa");
  EXPECT_THAT(list.ToArray(), ElementsAre("a", "d", "bb"));
}

TEST(BetterList, MayGrowWhileItIsWalkedAndSortsAStragglerToTheFront) {
  BetterList<int> list;
  list.Add(1);
  // Every item below 40 adds its successor during the walk, so the loop must see new items and
  // survive a change of array. It ends with 1 to 40.
  for (const int item : list) {
    if (item < 40) list.Add(item + 1);
  }
  list.Add(0);
  list.Sort(std::minus());
  ASSERT_EQ(list.size, 41);
  EXPECT_TRUE(std::ranges::is_sorted(list.ToArray()));
}

TEST(BetterList, ArraysGoRoundThroughThePoolAndOddOnesAgeOut) {
  BetterList<int> first, second;
  first.Reserve(100);
  EXPECT_EQ(first.buffer.size(), 192u);
  const int* array = first.buffer.data();
  first.Release();
  second.Add(1);
  // The second list needs room for one item only, yet gets the large array that was just released.
  EXPECT_EQ(second.buffer.data(), array);

  second.Release();
  test::RunFrames(12'000);
  first.Add(1);
  // After so many frames the pool no longer offers the array of 192, and a new list starts with
  // 32.
  EXPECT_EQ(first.buffer.size(), 32u);
}

TEST(CoroutineManager, QueuesReleaseOneActionAFrameAfterTheImmediateOnes) {
  CoroutineManager& manager = CoroutineManager::Instance();
  std::string story;
  const auto tell = [&story](const char* word) { return [&story, word] { story += word; }; };
  manager.QueueAction("A", [&] { manager.QueueAction("new", tell("n")); });
  manager.QueueAction("A", tell("a"));
  manager.QueueAction("B", tell("b"));
  manager.QueueAction("B", nullptr);
  manager.QueueAction("B", tell("b"));
  manager.ImmediateAction([&] { manager.ImmediateAction(tell("!")); });
  manager.DoAction(std::make_shared<std::vector<Action>>(2, tell("1")));
  for (int frame = 0; frame < 3; ++frame) {
    story += "|";
    test::RunFrames();
    Scene::Unload();
  }
  // The first action of `DoAction` runs at once. In the first frame the nested immediate action
  // still runs, before b and the second 1. The queue called new begins a frame later, and the
  // empty action costs B its turn in that frame.
  EXPECT_EQ(story, "1|!b1|an|b");
}

TEST(CoroutineExecutor, OutlivesTheSceneAndThenCleansUp) {
  int done = 0;
  CoroutineExecutor::Create(Until([] { return true; }), [&] { ++done; });
  CoroutineExecutor::Create(Seconds(1), [&] { ++done; });
  // A condition that already holds finishes within `Create`, before any frame has run.
  EXPECT_EQ(done, 1);
  Scene::Unload();
  test::RunSeconds(1.1f);
  EXPECT_EQ(done, 2);
  EXPECT_TRUE(Scene::Roots().empty());
}

struct Keeper : SceneSingleton<Keeper> {};

TEST(SceneSingleton, LivesUnderBootAndIsNeverMadeTwice) {
  Keeper* keeper = Keeper::Instance();
  Object::Create("Twin").Add<Keeper>();
  test::RunFrames();
  Scene::Unload();
  EXPECT_EQ(Keeper::Instance(), keeper);
  EXPECT_EQ(keeper->GetObject().Parent()->name, "Boot");
  keeper->DestroySelf();
  // Once destroyed, the singleton is not made again by asking for it.
  EXPECT_EQ(Keeper::Instance(), nullptr);
}

TEST(LiteSM, ChangesStateInAnUpdateOfItsOwn) {
  LiteSM machine;
  std::string story;
  const auto tell = [&story](const char* what) {
    return [&story, what](LiteState& state) { story += what + state.Name + " "; };
  };
  for (const char* name : {"Idle", "Run"}) machine.Add(name, tell("+"), tell(""), tell("-"));
  EXPECT_ANY_THROW(machine.Add("Run", {}, {}, {}));
  for (const char* request : {"Idle", "Idle", "Run", "None"}) {
    machine.SetNextState(request);
    machine.StateLocked = true;
    machine.SetNextState("ignored");
    machine.Update(0.5f);
    machine.StateLocked = false;
  }
  // Entering takes one update and the state's own step comes in the next, so Idle needs two
  // requests to show both. The lock refuses new requests but lets the pending one through. The
  // unknown None leaves Run and enters nothing.
  EXPECT_EQ(story, "+Idle Idle -Idle +Run -Run ");
}

TEST(URLVerifier, ChoosesTheFirstUnlessAborted) {
  URLVerifier verifier({"a", "b"});
  verifier.Start();
  ASSERT_TRUE(test::RunWhileWaiting([&] { return verifier.IsDone(); }));
  EXPECT_EQ(verifier.URL(), "a");
  verifier.Abort();
  EXPECT_EQ(verifier.URL(), std::nullopt);
}

TEST(NetWorkUtils, NamesAnAddressOfTheFamily) {
  // Needs a machine with an IPv4 address. The pattern checks the form only, not the range of the
  // numbers.
  EXPECT_THAT(NetWorkUtils::GetIP(NetWorkUtils::ADDRESSFAM::IPv4).value(),
              testing::MatchesRegex(R"(([0-9]+\.){3}[0-9]+)"));
}

}  // namespace
}  // namespace nayvo
