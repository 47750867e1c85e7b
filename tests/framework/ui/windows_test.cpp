/*
 * Pins down how windows are opened, reused, found and closed by type, and how pointer events are
 * bound to an object. Small views differ only in the flags they set in OnCreated, and the fixture
 * adds a prefab for each so that opening by type finds a template. Tests hold handles and see
 * which go stale. The bindings test needs no window and works on a bare button.
 */
#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls/button.h"
#include "framework/ui/event_handle.h"
#include "framework/ui/ui_handle.h"
#include "support/frames.h"
#include "support/pointer.h"

namespace nayvo::test {
namespace {

// Appends to one string at each opening, so reuse of the same object can be read off: opened with
// 7 and then with x it holds "7x", where a new object would hold only "x".
struct KeptView : BaseView {
  void Init(const WindowArgs& args) override { opened += args.empty() ? "-" : args[0].Text(); }
  std::string opened;
};
// Derives from KeptView so that a lookup which accepted subclasses would wrongly find it.
struct ChildView : KeptView {};
struct OnceView : BaseView {
  // Closing then destroys the window instead of hiding it for reuse.
  void OnCreated() override { closeIsDestroy = true; }
};
struct LastingView : BaseView {
  // CloseAllWindows passes this window by; ClearAndReset still destroys it.
  void OnCreated() override { isEscrowOn = false; }
};
// Has neither a registration nor a prefab, so opening it must fail with its name in the message.
struct MissingView : BaseView {};

NAYVO_COMPONENT(KeptView);
NAYVO_COMPONENT(ChildView);
NAYVO_COMPONENT(OnceView);
NAYVO_COMPONENT(LastingView);

class Windows : public testing::Test {
  void SetUp() override {
    // Doubled braces are fmt's escape for single ones: the first file holds {"KeptView": {}}.
    for (const char* name : {"KeptView", "ChildView", "OnceView", "LastingView"}) {
      Resources::AddFile(fmt::format("UI/Prefab/{}.json", name), fmt::format(R"({{"{}": {{}}}})", name));
    }
  }
};

TEST_F(Windows, AHiddenOneIsReusedInFrontAndKnownByItsExactClass) {
  UiHandle::OpenWindow<ChildView>();
  EXPECT_EQ(UiHandle::GetWindow<KeptView>(), nullptr);
  auto& view = UiHandle::OpenWindow<KeptView>(0, {7});
  EXPECT_EQ(view.GetObject().SiblingIndex(), 0);
  UiHandle::CloseWindow<KeptView>();
  EXPECT_FALSE(view.IsRunning());
  // The hidden window must outlive the scene, or there would be nothing to reuse below.
  Scene::Unload();
  EXPECT_EQ(&UiHandle::OpenWindow<KeptView>(0, {"x"}), &view);
  EXPECT_EQ(view.opened, "7x");
  // The last child is drawn in front. The first opening put the view at index 0, behind ChildView,
  // so the reopening must have moved it.
  EXPECT_EQ(UiHandle::UiRoot().Children().back(), &view.GetObject());
}

TEST_F(Windows, ClosingAllHidesDestroysOrSparesEachByItsKind) {
  const Handle<BaseView> older = UiHandle::OpenWindow<OnceView>();
  const Handle<BaseView> newer = UiHandle::OpenWindow<OnceView>();
  const Handle<BaseView> kept = UiHandle::OpenWindow<KeptView>();
  const Handle<BaseView> lasting = UiHandle::OpenWindow<LastingView>();
  // Two openings made two objects, and closing by type takes the older one.
  UiHandle::CloseWindow<OnceView>();
  EXPECT_EQ(UiHandle::GetWindow<OnceView>(), newer.Get());
  UiHandle::CloseAllWindows();
  // Handles are checked only after a frame, which gives the destruction time to complete.
  RunFrames();
  EXPECT_TRUE(older.IsStale() && newer.IsStale());
  EXPECT_FALSE(kept->IsRunning());
  EXPECT_TRUE(lasting->IsRunning());

  UiHandle::ClearAndReset();
  const Handle<BaseView> fresh = UiHandle::OpenWindow<KeptView>();
  RunFrames();
  EXPECT_TRUE(kept.IsStale() && lasting.IsStale());
  EXPECT_EQ(UiHandle::GetWindow<KeptView>(), fresh.Get());
}

TEST_F(Windows, AMissingTemplateFailsTheOpening) {
  EXPECT_THAT(ErrorOf([] { UiHandle::OpenWindow<MissingView>(); }), testing::HasSubstr("MissingView"));
  EXPECT_EQ(UiHandle::GetWindow<MissingView>(), nullptr);
}

TEST_F(Windows, TheUiCameraAgreesWithTheCanvas) {
  const Object& icon = Make(R"({"Rect": {"anchor": "top-left", "at": [100, -300], "size": 10}})", &UiHandle::UiRoot());
  // The canvas has two units to a pixel and the screen is 960 high: 100 / 2 = 50 across, and 960 -
  // 300 / 2 = 810 from the bottom.
  EXPECT_CLOSE(Vec2(UiHandle::UiCamera().WorldToScreen(icon.Position())), Vec2(50, 810), 0.1f);
}

TEST(EventBindings, ALaterOneReplacesItsKindAndOnlyAClickRunsTheHook) {
  Object& button = Make(R"({"name": "Go", "Button": {}})", &MakeCanvas());
  std::string heard;
  const Tracked listening;
  EventHandle::EventBase::globalCall.Add(&listening, [&] { heard += "hook "; });
  EventHandle::Add<EventHandle::Click>(button, [&] { heard += "old "; });
  // Replaces the binding above, so "old " must never be heard. The other kinds on the same button
  // are kept.
  EventHandle::Add<EventHandle::Click>(button, [&](Object& object) { heard += object.name; });
  EventHandle::Add<EventHandle::Down>(button, [&] { heard += "down "; });
  EventHandle::Add<EventHandle::PointerUp>(
      button, [&](Object&, const PointerData& pointer) { heard += fmt::format("up{} ", pointer.position.x); });
  Tap({12, 34});
  // The exchange also empties the string for the second tap. The hook runs before the click's own
  // callback.
  EXPECT_EQ(std::exchange(heard, ""), "down up12 hook Go");
  // A disabled button gets no click and so no hook, but down and up still arrive.
  button.Require<Button>().interactable = false;
  Tap({12, 34});
  EXPECT_EQ(heard, "down up12 ");
}

}  // namespace
}  // namespace nayvo::test
