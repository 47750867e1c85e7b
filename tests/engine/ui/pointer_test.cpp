/*
 * Checks which object receives a press and which events follow from it, for UI objects and for
 * colliders in the scene. A Recorder subscribes to chosen events and keeps them in order of
 * arrival, so the tests compare whole sequences, including events that must be absent. The pointer
 * stays where the last gesture left it, so a later gesture in the same test depends on the earlier
 * one.
 */
#include <gmock/gmock.h>

#include "engine/ui/pointer/pointer_router.h"
#include "support/frames.h"
#include "support/pointer.h"

namespace nayvo::test {
namespace {

using enum PointerEvent;
using testing::ElementsAre;

struct Recorder : Component, PointerHandler {
  Recorder(std::initializer_list<PointerEvent> events) : PointerHandler(events) {}
  void OnPointer(PointerEvent event, const PointerData&) override {
    heard.push_back(event);
    // Destroying comes last because the object holds this recorder, so no member may be touched
    // afterwards.
    if (event == Down && diesOnPress) GetObject().DestroyNow();
  }

  std::vector<PointerEvent> heard;
  bool diesOnPress = false;
};

// Tests keep a reference to the returned recorder's list, which is valid only as long as the
// object lives.
Recorder& Record(Object& object, std::initializer_list<PointerEvent> events) { return object.Add<Recorder>(events); }

const Vec2 kMiddle(270, 480);
const Vec2 kCorner(5, 5);

TEST(PointerRouting, AClickNeedsPressAndReleaseOnTheSameObject) {
  // The button has no image of its own: the child is what gets hit, and the events climb to the
  // parent.
  Object& button = Make(R"({"Rect": {"size": 200}, "children": [{"Image": {"blocks": true}}]})", &MakeCanvas());
  auto& heard = Record(button, {Enter, Down, Up, Click, Exit}).heard;
  Tap(kMiddle);
  EXPECT_THAT(heard, ElementsAre(Enter, Down, Up, Click));
  heard.clear();
  // No second Enter is expected, since the pointer never left the button after the tap. Releasing
  // outside still gives Up, but no Click.
  PressAndMove(kMiddle, kCorner);
  Release();
  EXPECT_THAT(heard, ElementsAre(Down, Exit, Up));
}

TEST(PointerRouting, OnlyWhatBlocksOrHandlesCoversAButton) {
  // Each cover is made after the button and so lies above it. The masked one spans -150 to 750
  // units from the centre and would cover it, but its mask shows only 250 to 350. The rotated bar
  // is 300 units too high until the quarter turn makes it reach from -100 to 700.
  const std::pair<std::string, bool> covers[] = {
      {R"({"Image": {}})", false},
      {R"({"Image": {"blocks": true}})", true},
      {R"({"Button": {"interactable": false}})", true},
      {R"({"Slider": {}})", false},
      {R"({"Image": {"blocks": true}, "active": false})", false},
      {R"({"Image": {"blocks": true}, "scale": 0})", false},
      {R"({"CanvasGroup": {"takesPointer": false}, "children": [{"Button": {}}]})", false},
      {R"({"Rect": {"at": [300, 0], "size": 100}, "RectMask": {}, "children": [{"Rect": {"size": 900}, "Button": {}}]})",
       false},
      {R"({"rotation": [0, 0, 90], "Rect": {"at": [0, 300], "size": [800, 20]}, "Button": {}})", true},
  };
  Object& canvas = MakeCanvas();
  Object& button = Make(R"({"Rect": {"size": 200}, "Button": {}})", &canvas);
  for (const auto& [json, covered] : covers) {
    Object& cover = Make(json, &canvas);
    EXPECT_EQ(PointerRouter::PressTargetAt(kMiddle) != &button, covered) << json;
    // Removed at once, or it would still cover the button in the next case.
    cover.DestroyNow();
  }
}

TEST(PointerRouting, ADragByTheParentTakesThePressFromItsChild) {
  Object& list = Make(R"({"children": [{"Rect": {"size": 600}}]})", &MakeCanvas());
  auto& dragged = Record(list, {PotentialDrag, BeginDrag, Drag, EndDrag}).heard;
  auto& pressed = Record(list.Child(0), {Down, Up, Click}).heard;
  // Three pixels are too few to begin a drag, so the child still gets its click.
  PressAndMove(kMiddle, kMiddle + Vec2(3, 0));
  Release();
  EXPECT_THAT(pressed, ElementsAre(Down, Up, Click));
  pressed.clear();
  dragged.clear();
  // Forty pixels begin a drag on the parent: the child's press ends with Up and without Click.
  PressAndMove(kMiddle, kMiddle + Vec2(40, 0), 2);
  Release();
  EXPECT_THAT(pressed, ElementsAre(Down, Up));
  EXPECT_THAT(dragged, ElementsAre(PotentialDrag, BeginDrag, Drag, Drag, EndDrag));
}

TEST(PointerRouting, AnObjectDestroyedByThePressDoesNotPassItOn) {
  Object& both = Make(R"({"children": [{}, {}]})", &MakeCanvas());
  auto& behind = Record(both.Child(0), {Down, Up, Click}).heard;
  // The second child lies on top. Once it is gone, the release must not turn into an Up or Click
  // for the one behind.
  Record(both.Child(1), {Down, Up, Click}).diesOnPress = true;
  Tap(kMiddle);
  EXPECT_EQ(both.ChildCount(), 1);
  EXPECT_THAT(behind, ElementsAre());
}

TEST(PointerRouting, ReachesACollidersObjectUnlessTheUiIsInTheWay) {
  Make(R"({"tag": "MainCamera", "position": [0, 0, -5], "Camera": {}})");
  // The collider sits on a child, so the click has to climb to the crate that listens.
  Object& crate = Make(R"({"children": [{"BoxCollider": {"size": 1}}]})");
  auto& heard = Record(crate, {Click}).heard;
  Tap(kMiddle);
  Tap(kCorner);
  // Of the three taps only the first counts: the second misses the box, and the third is stopped
  // by this image.
  Make(R"({"Image": {"blocks": true}})", &MakeCanvas());
  Tap(kMiddle);
  EXPECT_THAT(heard, ElementsAre(Click));
}

}  // namespace
}  // namespace nayvo::test
