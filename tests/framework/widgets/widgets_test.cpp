/*
 * Tries small interface parts one at a time: a mood gauge, a round counter, a switch, a press
 * effect, links, localized text and a toggle's sound. Each test builds only the objects its part
 * looks for, from inline JSON or a kit template, acts through public calls or simulated taps, and
 * reads the result from the object tree. Time moves only when a test runs frames, so animated
 * changes can be checked both before and after they end.
 */
#include <gmock/gmock.h>

#include "data/tables/strings_template.h"
#include "engine/io/call_bridge.h"
#include "engine/scene/template.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/text.h"
#include "framework/common.h"
#include "framework/widgets/evil_pro.h"
#include "framework/widgets/process_item.h"
#include "framework/widgets/switch_button.h"
#include "host/settings/setting_reader.h"
#include "host/sound/vk_sound_2d.h"
#include "support/frames.h"
#include "support/pointer.h"

namespace nayvo::test {
namespace {

using Gauge = MyWidget::EvilPro;

// The slider's minimum is lowered to -1 because the gauge runs from -1 to 1. The nested names
// matter, since faces are looked up by them.
Object& MakeGaugeTree() {
  Make(R"({"Persistence": {}})");
  return Make(
      R"({"Slider": {"min": -1}, "children": [{"name": "HandleArea", "children": [{"name": "Handle", "children": [
      {"name": "Image", "children": [{"name": "emoji"}, {"name": "emoji_tianshi2"}, {"name": "emoji_emo2"}]}]}]}]})");
}

TEST(MoodGauge, StepsToItsValueAndNamesItsFace) {
  Object& tree = MakeGaugeTree();
  const auto gauge = Gauge::Create(tree, Gauge::Type::DEVIL_ANGEL);
  // Amounts add up on one gauge, so the order of rows matters: 0.5, then 1, then 1 - 1.2 = -0.2,
  // then -0.5. The last would reach -2.5 and is held at -1.
  const std::tuple<float, float, const char*> changes[] = {{0.5f, 0.5f, "tianshi1"},
                                                           {0.5f, 1, "tianshi2"},
                                                           {-1.2f, -0.2f, "zhengchang"},
                                                           {-0.3f, -0.5f, "emo1"},
                                                           {-2, -1, "emo2"}};
  for (const auto& [amount, value, face] : changes) {
    bool done = false;
    gauge->AddPro(amount, [&] { done = true; });
    // The step is animated and calls back only at its end, between 0.35 and 0.45 seconds.
    RunSeconds(0.35f);
    EXPECT_FALSE(done);
    RunSeconds(0.1f);
    EXPECT_TRUE(done);
    EXPECT_NEAR(gauge->pro(), value, 1e-4f);
    EXPECT_NEAR(tree.Require<Slider>().Value(), value, 1e-4f);
    EXPECT_EQ(gauge->AniName(), face);
    // The two extra icons belong to the ends of the range alone and must go away again once the
    // value moves back.
    EXPECT_EQ(gauge->evilIcon().Child("emoji_tianshi2").IsActive(), value == 1);
    EXPECT_EQ(gauge->evilIcon().Child("emoji_emo2").IsActive(), value == -1);
  }
}

TEST(MoodGauge, ItsStepsEndWithItOrWithItsSlider) {
  Object& tree = MakeGaugeTree();
  const auto orphan = Gauge::Create(tree, Gauge::Type::SMAIL_ANGRY);
  // This gauge is kept alive, so only the loss of its tree can stop the step. The next one is a
  // temporary that is gone by the end of its statement, while the tree still stands. Neither
  // callback may run.
  orphan->AddPro(1, [] { ADD_FAILURE(); });
  Gauge::Create(tree, Gauge::Type::SMAIL_ANGRY)->AddPro(1, [] { ADD_FAILURE(); });
  tree.Destroy();
  RunSeconds(1);
}

TEST(RoundCounter, FillsThePlayedRoundsAndMarksTheCurrentOne) {
  Object& tree = Instantiate("UI/Kit/RoundCounter", &MakeCanvas());
  const auto counter = MyWidget::ProcessItem::Create(tree);
  counter->SetTotalProCnt(2);
  // The second total replaces the first: four pips must remain, not six.
  counter->SetTotalProCnt(4);
  counter->SetProCnt(2);
  RunFrames();
  std::string pips;
  for (const Object* pip : tree.Child("con").Children()) {
    // The filled mark is looked at first, then the current one. Two rounds played out of four read
    // as "##>.": two filled, the third current, the last still empty.
    pips += pip->Child(0).IsActive() ? '#' : pip->Child(1).IsActive() ? '>' : '.';
  }
  EXPECT_EQ(pips, "##>.");
}

TEST(SmallWidgets, ASwitchReportsOnlyThePlayersFlips) {
  Object& object = Instantiate("UI/Kit/SwitchButton", &MakeCanvas());
  auto& flip = object.Require<SwitchButton>();
  std::vector<bool> flips;
  flip.OnChange = [&](bool isOn) { flips.push_back(isOn); };
  // Setting the switch from code moves the knob but must not be reported, which is why the list
  // below holds only the two taps.
  flip.SetIson(true);
  RunFrames();
  EXPECT_FLOAT_EQ(object.Require<RectTransform>("Knob").AnchoredPosition().x, 31);
  Tap(object.Child("Knob"));
  EXPECT_FALSE(object.Child("On").IsActive());
  // The first tap landed on the knob; this one is aimed beside the centre, so the switch has to
  // answer on its own area too.
  Tap(CenterOf(object) + Vec2(30, 0));
  EXPECT_THAT(flips, testing::ElementsAre(false, true));
}

TEST(SmallWidgets, APressedButtonComesBackWholeEvenIfItIsHiddenUnderTheFinger) {
  // Starts at a scale of 2 so that the effect has to work from the object's own scale: pressed it
  // is 1.9, or 95 percent, and afterwards it must be 2 again, not 1.
  Object& object = Make(R"({"scale": 2, "ButtonEffect": {}, "children": [{"Image": {}}]})", &MakeCanvas());
  PressAndMove(CenterOf(object), CenterOf(object));
  EXPECT_FLOAT_EQ(object.LocalScale().x, 1.9f);
  EXPECT_FLOAT_EQ(object.GetInChildren<Image>()->tint.r, 0.86f);
  // The release happens while the object is inactive, so the effect cannot count on hearing it and
  // has to restore scale and tint by itself.
  object.SetActive(false);
  Release();
  object.SetActive(true);
  RunSeconds(0.1f);
  EXPECT_FLOAT_EQ(object.LocalScale().x, 2);
  EXPECT_EQ(object.GetInChildren<Image>()->tint, kWhite);
}

TEST(SmallWidgets, AClickOnALinkOpensItsAddress) {
  struct Opener : Shell {
    void OpenUrl(const std::string& url) override { opened += url; }
    std::string opened;
  } shell;
  CallBridge::SetShell(&shell);
  Object& text = Make(R"({"Text": {"text": "<link=\"https://example.org\">terms</link>"}, "RichTextLinkClick": {}})",
                      &MakeCanvas());
  // This tap misses the text and must open nothing. Addresses are appended, so an extra opening
  // would show in the result.
  Tap({5, 5});
  Tap(text);
  // The shell is a local object; the bridge must let go of it before the test returns.
  CallBridge::SetShell(nullptr);
  EXPECT_EQ(shell.opened, "https://example.org");
}

TEST(SmallWidgets, ATextFillsItselfInTheGamesLanguageAndFallsBackToEnglish) {
  SettingReader::Required().Language = SystemLanguage::Japanese;
  // The text starts as "kept", which tells a component that left it alone from one that wrote to
  // it.
  const auto filled = [](const char* kind, const char* id) {
    return Make(fmt::format(R"({{"Text": {{"text": "kept"}}, "{}": {{"stringID": "{}"}}}})", kind, id))
        .Require<Text>()
        .text;
  };
  EXPECT_EQ(filled("LocalizatioTex", "10111"), StringsTemplate::Tem("10111")->text_jp);
  EXPECT_EQ(filled("LocalizatioTexMesh", "10111"), "START");
  EXPECT_EQ(filled("LocalizatioTex", "10126"), "ON");
  EXPECT_EQ(filled("LocalizatioTex", "no such id"), "");
  EXPECT_EQ(filled("LocalizatioTex", ""), "kept");
}

TEST(SmallWidgets, AToggleClicksOnlyAsItIsTurnedOn) {
  Object::Create("Host").Add<VkSound2D>();
  Object& toggle =
      Make(R"({"Rect": {"size": 200}, "Toggle": {}, "ButtonSoundEffect": {"uiType": "Toggle"}})", &MakeCanvas());
  toggle.Require<Toggle>().SetIsOn(false);
  for (const bool clicks : {true, false}) {
    // Waits for the sound of the previous tap to end, so that a sound still playing is not taken
    // for a new one. The first tap turns the toggle on and clicks; the second turns it off in
    // silence.
    RunSeconds(1);
    Tap(toggle);
    EXPECT_EQ(Common::IsPlaySoundEffect("Common:button"), clicks);
  }
}

}  // namespace
}  // namespace nayvo::test
