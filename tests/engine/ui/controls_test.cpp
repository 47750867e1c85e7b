/*
 * Drives the UI controls with taps, drags and typed text, then checks the values, positions and
 * callbacks that result. Each control is instantiated from the kit on a canvas, and where
 * callbacks are tested they append to a local list, so one comparison shows both what was reported
 * and what was not. Pointer positions are in pixels, whereas content positions are in canvas
 * units, two to the pixel here.
 */
#include <gmock/gmock.h>

#include "engine/app/input.h"
#include "engine/scene/template.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "support/frames.h"
#include "support/pointer.h"

namespace nayvo::test {
namespace {

using testing::ElementsAre;

Object& FromKit(const std::string& name) { return Instantiate("UI/Kit/" + name, &MakeCanvas()); }

TEST(UiControls, AToggleReportsEachChangeAndMovesItsKnob) {
  Object& object = FromKit("Switch");
  auto& toggle = object.Require<Toggle>();
  std::vector<bool> changes;
  toggle.onValueChanged.Add({}, [&](bool isOn) { changes.push_back(isOn); });
  Tap(object);
  // The tap has already switched it on, so this is no change and must add nothing to the list.
  toggle.SetIsOn(true);
  RunSeconds(0.5f);
  EXPECT_GT(object.Child("Knob").LocalPosition().x, 0);
  Tap(object);
  toggle.interactable = false;
  Tap(object);
  EXPECT_THAT(changes, ElementsAre(true, false));
}

TEST(UiControls, ASliderFollowsThePointerWithinItsRange) {
  Object& object = FromKit("Slider");
  auto& slider = object.Require<Slider>();
  slider.SetRange(-1, 1);
  // 0.5 lies three quarters of the way from -1 to 1, so 59 pixels right of the centre must be a
  // quarter of the handle's travel.
  const Vec2 point = CenterOf(object) + Vec2(59, 0);
  Tap(point);
  EXPECT_NEAR(slider.Value(), 0.5f, 0.01f);
  EXPECT_CLOSE(CenterOf(object.Child("HandleArea/Handle")), point, 0.1f);
  // The drag ends far beyond the left end, where the value is held at exactly -1.
  PressAndMove(point, {0, 0});
  EXPECT_EQ(slider.Value(), -1);
}

TEST(UiControls, AScrollViewCoastsAndSpringsBackToItsEnds) {
  Object& object = FromKit("ScrollView");
  const auto& view = object.Require<ScrollView>();
  auto& content = object.Require<RectTransform>("Viewport/Content");
  content.SetSizeDelta({0, 3000});
  const Vec2 middle = CenterOf(object);
  PressAndMove(middle, middle - Vec2(0, 100));
  EXPECT_GT(view.NormalizedPosition().y, 1);
  Release();
  RunSeconds(1);
  EXPECT_FLOAT_EQ(view.NormalizedPosition().y, 1);

  // 100 pixels upwards move the content 200 units, and the 30 pixels sideways must leave x at 0.
  PressAndMove(middle, middle + Vec2(30, 100));
  EXPECT_CLOSE(content.AnchoredPosition(), Vec2(0, 200), 0.1f);
  Release();
  RunSeconds(3);
  EXPECT_GT(content.AnchoredPosition().y, 500);

  // Content shorter than the viewport has nowhere to scroll, so the old offset has to shrink back
  // to 0.
  content.SetSizeDelta({0, 100});
  RunSeconds(1);
  EXPECT_CLOSE(content.AnchoredPosition(), Vec2(0), 0.1f);
}

TEST(UiControls, ADropdownReportsOnlyWhatThePlayerPicks) {
  Object& object = FromKit("Dropdown");
  auto& dropdown = object.Require<Dropdown>();
  std::vector<int> picked;
  dropdown.onValueChanged.Add({}, [&](int index) { picked.push_back(index); });
  dropdown.SetOptions({"Low", "Medium", "High"});
  // A value set from code is not reported, which is why 1 is missing from the list.
  dropdown.SetValue(1);
  Tap(object);
  Tap(dropdown.Menu()->Child("List/High"));
  Tap(object);
  // A tap outside closes the open menu without picking anything.
  Tap({5, 5});
  EXPECT_THAT(picked, ElementsAre(2));
  EXPECT_EQ(object.Require<Text>("Text").text, "High");
  EXPECT_EQ(dropdown.Menu(), nullptr);
}

TEST(UiControls, AnInputFieldTakesKeysOnlyWhileItIsSelected) {
  Object& object = FromKit("InputField");
  const auto type = [](const std::string& text) {
    Input::FeedText(text);
    RunFrames();
  };
  type("no");
  Tap(object);
  // The second letter takes two bytes in UTF-8. One Backspace must remove both and leave "1", so
  // that typing "2" gives "12".
  type("1я");
  Input::FeedKey(Key::Backspace);
  RunFrames();
  type("2");
  Tap({5, 5});
  type("no");
  EXPECT_EQ(object.Require<InputField>().Value(), "12");
}

}  // namespace
}  // namespace nayvo::test
