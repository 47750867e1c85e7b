/*
 * Checks screen masks, toasts and dialogs by what is rendered and by which callbacks have run. The
 * mask tests step simulated seconds, so their checks hang on the moments of covering, calling back
 * and uncovering. The box tests keep handles instead of references, because the objects are
 * expected to destroy themselves and only a handle can tell that they are gone.
 */
#include <gmock/gmock.h>

#include "engine/render/renderer.h"
#include "engine/ui/text.h"
#include "framework/ui/dialog_box.h"
#include "framework/ui/mask_view.h"
#include "framework/ui/message_box.h"
#include "framework/ui/ui_handle.h"
#include "support/frames.h"
#include "support/pointer.h"

namespace nayvo::test {
namespace {

bool IsMaskOpen() { return UiHandle::GetWindow<MaskView>()->IsRunning(); }

TEST(Transitions, TheIrisCoversTheScreenAndOpensWhereTheTargetIsAfterTheCall) {
  Make(
      R"({"position": [0, 0, -10], "Camera": {"orthographic": true, "background": "#00FF00"}, "CameraController": {}})");
  Object& spot = Make("{}");
  // The camera's background is pure green, so a pixel with little green in it is covered by the
  // mask.
  const auto isClear = [](int x, int y) { return Renderer::Screenshot().At(x, y).g > 0.9f; };
  bool covered = false;
  // The same object is the target for closing and for opening. The callback moves it while the
  // screen is covered, so the mask must read its position again afterwards: 4 units up takes it
  // from pixel row 480 to about row 96.
  MaskView::Create(spot,
                   [&] {
                     covered = !isClear(270, 480) && !isClear(0, 0);
                     spot.SetPosition({0, 4, 0});
                   },
                   spot, {});
  // Still closing: the old place is clear and the future one is already dark.
  RunSeconds(0.35f);
  EXPECT_TRUE(isClear(270, 480));
  EXPECT_FALSE(isClear(270, 96));
  // At 0.77 seconds the mask is opening, now around the new place.
  RunSeconds(0.42f);
  EXPECT_TRUE(covered);
  EXPECT_TRUE(isClear(270, 96));
  EXPECT_FALSE(isClear(270, 480));
  RunSeconds(0.7f);
  EXPECT_FALSE(IsMaskOpen());
}

TEST(Transitions, AFadeRunsToItsEndEvenWhenItsWindowIsClosed) {
  bool finished = false;
  // The first callback closes the mask's own window, yet the second must still run, between 1.35
  // and 1.5 seconds.
  MaskView::Create(UiHandle::CloseAllWindows, [&] { finished = true; });
  RunSeconds(1.35f);
  EXPECT_FALSE(finished);
  RunSeconds(0.15f);
  EXPECT_TRUE(finished);
}

TEST(Transitions, OneStartedAtTheEndOfAnotherIsSeenAndAFailedCallUncoversTheScreen) {
  // The second mask starts inside the last callback of the first, which must not close it while
  // cleaning up. Its own callback throws, and the mask has to finish all the same.
  MaskView::Create({}, [] { MaskView::Create([] { throw Error("failed"); }); });
  // A single mask ends by 1.5 seconds, so the one open at 2 seconds is the second.
  RunSeconds(2);
  EXPECT_TRUE(IsMaskOpen());
  RunSeconds(1);
  EXPECT_FALSE(IsMaskOpen());
  EXPECT_THAT(Errors::Take(), testing::ElementsAre("failed"));
}

TEST(Boxes, AToastRisesAndRemovesItself) {
  MessageBox::Create("Hello");
  const Handle<Object> toast = UiHandle::UiRoot().Child("MessageBox");
  const float start = toast->LocalPosition().y;
  RunSeconds(1.45f);
  EXPECT_EQ(toast->Require<Text>("Text").text, "Hello");
  EXPECT_NEAR(toast->LocalPosition().y, start + 200, 2);
  // The toast climbs 200 in 1.45 seconds and has to be gone by 1.55.
  RunSeconds(0.1f);
  EXPECT_TRUE(toast.IsStale());
}

TEST(Boxes, OkClosesADialogOnlyWhereThereIsACancel) {
  struct Case {
    bool hasOk, hasCancel;
    const char* pressed;
    bool closes;
  };
  // With OK alone the callback runs but the box stays open; once there is a Cancel too, the same
  // press closes it.
  for (const Case& each :
       {Case{true, false, "sure", false}, {true, true, "sure", true}, {false, true, "Cancel", true}}) {
    std::string heard;
    // An answer that is not given is passed as an empty Action, not as a callback that does
    // nothing.
    const auto answer = [&](bool given, const char* name) {
      return given ? Action([&, name] { heard += name; }) : Action();
    };
    const Handle<DialogBox> box = DialogBox::Create("?", answer(each.hasOk, "sure"), answer(each.hasCancel, "Cancel"));
    RunFrames();
    Tap(box->GetObject().Child("btns").Child(each.pressed));
    EXPECT_EQ(heard, each.pressed);
    EXPECT_EQ(box.IsStale(), each.closes);
  }
}

}  // namespace
}  // namespace nayvo::test
