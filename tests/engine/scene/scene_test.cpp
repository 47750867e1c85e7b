/*
 * Pins down when objects and their components are created, called, moved and destroyed. Probe
 * components write a note for each callback and Probe::Take hands over the notes so far, so most
 * tests do something, run frames and compare the order of the notes. Destruction comes in two
 * kinds: Destroy waits for the end of the frame, DestroyNow acts at once. The last test swaps
 * whole scenes through SceneLoader.
 */
#include "engine/scene/scene.h"

#include <gmock/gmock.h>

#include "engine/app/frame_loop.h"
#include "engine/scene/scene_loader.h"
#include "engine/time/tween.h"
#include "support/frames.h"
#include "support/probe.h"

namespace nayvo {
namespace {

using namespace test;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// It holds a bare pointer, so the probe has to outlive the wait; here the probe itself runs the
// routine.
Routine NoteNextFrame(Probe* probe) {
  co_await NextFrame();
  probe->Note("routine");
}

TEST(Scene, RunsAFrameInOrder) {
  auto& probe = Make(R"({"name": "a", "Probe": {}})").Require<Probe>();
  EXPECT_THAT(Probe::Take(), ElementsAre("a.created", "a.enabled"));

  probe.Start(NoteNextFrame(&probe));
  Tweens::Value(probe, 0.f, 1.f, 1, [&](float) { probe.Note("tween"); });
  probe.everyFrame = [&] { probe.GetObject().Destroy(); };
  // Two frames run but only one leaves notes. Destroy is called in the first, whose routine, tween
  // and late callback still take place before the object goes.
  RunFrames(2);
  EXPECT_THAT(Probe::Take(),
              ElementsAre("a.first", "a.frame", "a.routine", "a.tween", "a.late", "a.disabled", "a.removed"));
}

TEST(Scene, CreatesChildrenFirstAndHiddenOnesWhenShown) {
  Object& root = Make(R"({"name": "a", "Probe": {}, "children": [
      {"name": "b", "Probe": {}}, {"name": "c", "active": false, "Probe": {}}, {"name": "d", "active": false, "Probe": {}}]})");
  EXPECT_THAT(Probe::Take(), ElementsAre("b.created", "b.enabled", "a.created", "a.enabled"));
  // A hidden object is created only when it is first shown, not along with its parent.
  root.Child("c").SetActive(true);
  EXPECT_THAT(Probe::Take(), ElementsAre("c.created", "c.enabled"));
  root.Child("d").DestroyNow();
  EXPECT_THAT(Probe::Take(), IsEmpty()) << "what was never created is not told of its end";
}

TEST(Scene, HandlesGoStaleAndThrowWhenFollowed) {
  Object& root = Make(R"({"children": [{"name": "b", "Probe": {}}]})");
  const Handle<Object> child = root.Child("b");
  const Handle<Probe> probe = child->Get<Probe>();
  root.Destroy();
  EXPECT_TRUE(child && probe) << "destruction waits for the end of the frame";
  RunFrames();
  EXPECT_FALSE(child || probe);
  // Following a stale handle throws, and the message names the type, instead of reaching into a
  // destroyed component.
  EXPECT_THAT(ErrorOf([&] { probe->Note("x"); }), HasSubstr("Probe"));
}

TEST(Scene, AFailingCallbackIsCountedAndTheFrameGoesOn) {
  Make(R"({"name": "a", "Probe": {}})").Require<Probe>().everyFrame = [] { throw Error("oops"); };
  Make(R"({"name": "b", "Probe": {}})");
  RunFrames();
  EXPECT_THAT(Errors::Take(), ElementsAre("oops"));
  // The second probe must still get its frame although the first one's callback threw.
  EXPECT_THAT(Probe::Take(), Contains("b.frame"));
}

TEST(Scene, AnObjectCanDestroyItselfAtOnceInItsOwnCallback) {
  auto& probe = Make(R"({"name": "a", "Probe": {}})").Require<Probe>();
  probe.everyFrame = [&] {
    probe.GetObject().DestroyNow();
    // The probe is used after its object was destroyed, so its memory has to last at least until
    // the callback returns.
    probe.Note("still readable");
  };
  RunFrames(2);
  EXPECT_EQ(Probe::Take().back(), "a.still readable");
  EXPECT_THAT(Scene::Roots(), IsEmpty());
}

TEST(Scene, ReparentingKeepsTheWorldPose) {
  Object& parent = Make(R"({"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 2})");
  Object& child = Make(R"({"position": [5, 2, 3]})");
  child.SetParent(&parent);
  // The child is 4 away along x. Undoing the parent's quarter turn makes that 4 along z, and
  // undoing its scale of 2 leaves 2.
  EXPECT_CLOSE(child.LocalPosition(), Vec3(0, 0, 2), 1e-5f);
  EXPECT_CLOSE(child.WorldScale(), Vec3(1), 1e-5f);
  parent.SetLocalPosition({0, 0, 0});
  EXPECT_CLOSE(child.Position(), Vec3(4, 0, 0), 1e-5f);
  // Making the child its parent's parent would close a loop, so it must be refused with an error.
  EXPECT_NE(ErrorOf([&] { parent.SetParent(&child); }), "");
}

TEST(Scene, MessagesReachOnlyExposedMethodsAndPauseReachesAll) {
  Object& object = Make(R"({"name": "a", "Probe": {}})");
  Probe::Take();
  EXPECT_TRUE(object.SendMessage("Ping", "1"));
  // The probe does have this callback, as its removal notes show, but a message cannot reach it by
  // name.
  EXPECT_FALSE(object.SendMessage("OnRemoved"));
  FrameLoop::SetPaused(true);
  // Repeated on purpose: pausing what is already paused must not notify again.
  FrameLoop::SetPaused(true);
  EXPECT_THAT(Probe::Take(), ElementsAre("a.ping 1", "a.paused"));
}

TEST(SceneLoader, SwapsAllButWhatIsKept) {
  Resources::AddFile("Scenes/index.json", R"(["One", "Two"])");
  Resources::AddFile("Scenes/One.json", R"({"children": [{"name": "kept"}, {"name": "lost", "tag": "t"}]})");
  Resources::AddFile("Scenes/Two.json", R"({"children": [{"name": "new"}]})");
  SceneLoader::Load("One");
  Scene::KeepAcrossLoads(*Scene::Find("kept"));

  bool done = false;
  // Index 1 is the second name in index.json. The callback looks for the new object itself, so
  // done also proves that the scene was in place by then.
  SceneLoader::LoadAsync(1, {}, [&] { done = Scene::Find("new"); });
  EXPECT_TRUE(Scene::FindWithTag("t"));
  RunFrames();
  EXPECT_TRUE(done);
  EXPECT_EQ(SceneLoader::ActiveIndex(), 1);
  EXPECT_TRUE(Scene::Find("kept"));
  EXPECT_FALSE(Scene::Find("lost"));

  EXPECT_THAT(ErrorOf([] { SceneLoader::Load("Three"); }), HasSubstr("Scenes/Three"));
  // A load that fails must leave the current scene standing.
  EXPECT_TRUE(Scene::Find("new"));
}

}  // namespace
}  // namespace nayvo
