/*
 * Plays the hub's menus the way a player would and compares the screen with the save. Every test
 * starts with GoHome, most put gold or progress into `user`, and then controls are pressed by
 * their UI path, with Watch standing for a press that leads to a video. The save is shared state
 * between test and game, so a value has to be set before the menu that reads it opens. Waits
 * between presses matter too, because the outfit menu drops taps that come too close together.
 */
#include "data/define.h"
#include "data/tables/skin_template.h"
#include "engine/app/input.h"
#include "engine/time/clock.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/image.h"
#include "framework/voice.h"
#include "game/hub/api.h"
#include "game/hub/home/home.h"
#include "game/hub/hub_test.h"
#include "game/hub/menu/furniture_view.h"

namespace nayvo::test {
namespace {

using Menus = HubTest;

const std::string kPieces = "FurnitureView/Scroll/Viewport/Content/";
const std::string kOutfits = "SkinView/Scroll/Viewport/Content/";

TEST_F(Menus, TheCountersFollowTheSaveAndStayInFrontOfAReusedWindow) {
  GoHome(1057);
  EXPECT_EQ(TextOf("HomeView/con/Begin/Day"), "DAY 57");
  EXPECT_FALSE(Shown("HomeView/con/LevelBtn"));
  user.SetGold(107);
  RunFrames(2);
  // The second amount arrives while the counter may still be on its way to 107, and half a second
  // later it must rest on 31. Intimacy 2.75 is split between two controls: the whole part gives
  // "Lv 2" and the rest fills the bar to 0.75.
  user.SetGold(31);
  user.SetIntimacy(2.75f);
  RunSeconds(0.5f);
  EXPECT_EQ(TextOf("GoldView/bg/value"), "31");
  EXPECT_EQ(TextOf("FavorView/Favor/Text"), "Lv 2");
  EXPECT_EQ(Await("FavorView/Favor/Value").Require<Image>().fillAmount, 0.75f);

  // Winning twice opens EndView again while it is already there, which must not lift it above the
  // gold counter. A higher sibling index is drawn later and so lies in front.
  Win(1002);
  Win(1002);
  RunFrames();
  EXPECT_GT(Await("GoldView").SiblingIndex(), Await("EndView").SiblingIndex());
}

TEST_F(Menus, TheSettingsShowAndStoreTheSwitchesAndOpenEveryLink) {
  DesktopShell& shell = GoHome();
  size_t opened = 0;
  shell.urlOpener = [&](const std::string&) { ++opened; };
  // Voice is off before the window opens, so its check text must start hidden. Pressing both rows
  // then flips them in opposite directions, music off and voice on, while the untouched vibration
  // stays on.
  Voice::SetVoice(false);
  Press("HomeView/con/Setting");
  EXPECT_FALSE(Shown("SettingView/AUDIO/Background/Checkmark/Text"));
  for (const char* row : {"SettingView/MUSIC", "SettingView/AUDIO"}) Press(row);
  EXPECT_TRUE(!Voice::GetMusic() && Voice::GetVoice() && Voice::GetVibrator());
  // The link buttons are named after the keys of the address table, so the count matches only if
  // each entry has a button that opens exactly one address.
  for (const auto& [name, address] : Define::Url()) Press("SettingView/Url/" + name);
  EXPECT_EQ(opened, Define::Url().size());
  Press("SettingView/Close");
  EXPECT_TRUE(Shown("HomeView") && !Shown("SettingView"));
}

TEST_F(Menus, APieceCostsGoldWhereItCanAndElseAVideoOrARefusal) {
  GoHome();
  user.furniture().getData = {"9:1", "10:2"};
  // One coin short of the price: 99 is refused with a message, while 100 further down buys the
  // same piece and leaves 0. The other piece costs a video, so gold must stay at 99 throughout.
  user.SetGold(99);
  Press("HomeView/con/FurnitureBtn");
  Press(kPieces + "9:1");
  EXPECT_TRUE(Shown("MessageBox") && Shown(kPieces + "9:1/not") && Shown(kPieces + "10:2/vedio"));
  EXPECT_NE(Await(kPieces + "9:1/Icon").Require<Image>().sprite, nullptr);
  Watch(kPieces + "10:2", false);
  EXPECT_FALSE(user.furniture().CheckHas("10:2"));
  Watch(kPieces + "10:2");
  EXPECT_TRUE(user.furniture().CheckHas("10:2"));
  EXPECT_EQ(user.gold(), 99);

  user.SetGold(100);
  Press(kPieces + "9:1");
  EXPECT_TRUE(user.furniture().CheckHas("9:1"));
  EXPECT_EQ(user.gold(), 0);
  // Intimacy starts at 1 and both new pieces add a quarter: 1 + 0.25 + 0.25 = 1.5. The list of
  // obtainable pieces keeps its two entries after the purchases.
  EXPECT_EQ(user.intimacy(), 1.5f);
  EXPECT_EQ(user.furniture().getData.size(), 2u);
  Press("FurnitureView/Begin");
  EXPECT_TRUE(RunUntil([] { return MapBase::ins; }));
}

TEST_F(Menus, AnOutfitIsPaidForOnceAndThenWornFreely) {
  GoHome();
  user.SetGold(150);
  Press("HomeView/con/SkinBtn");
  // Waits a quarter of a second after the press so that the next one is accepted. The bare presses
  // on 1005 and 1001 below leave the wait out on purpose, and the second of them must be ignored.
  const auto tap = [](const char* outfit) {
    Press(kOutfits + outfit);
    RunSeconds(0.25f);
  };
  EXPECT_NE(Await(kOutfits + "1001/Icon").Require<Image>().sprite, nullptr);
  tap("1006");
  EXPECT_TRUE(Shown("MessageBox") && Shown(kOutfits + "1006/money/not"));
  Press(kOutfits + "1005");
  Press(kOutfits + "1001");
  EXPECT_EQ(user.usedSkin(), 1005) << "a second tap within a moment counts";
  RunSeconds(0.25f);
  Watch(kOutfits + "1002", false);
  EXPECT_EQ(user.usedSkin(), 1005);
  RunSeconds(0.25f);
  Watch(kOutfits + "1002");
  EXPECT_EQ(user.usedSkin(), 1002);
  RunSeconds(0.25f);
  tap("1005");
  EXPECT_TRUE(Shown(kOutfits + "1005/Select") && !Shown(kOutfits + "1005/money"));
  // 150 less a single payment of 100 for 1005, although it was tapped twice. Intimacy goes from 1
  // to 2, half a point for each of the two new outfits and nothing for wearing 1005 again.
  EXPECT_EQ(user.gold(), 50);
  EXPECT_EQ(user.intimacy(), 2);
  Press("SkinView/Back");
  Await("HomeView");
}

TEST_F(Menus, ALockedOutfitIsRefusedAndOneBehindItsLevelGateCostsAVideo) {
  GoHome();
  // No packaged row is locked or gated.
  const_cast<SkinTemplate*>(SkinTemplate::Tem(1002))->type = SkinTemplate::kLocked;
  // A limit equal to the highest unlocked level already counts as gated. Both table rows are
  // changed before the menu opens, and 5000 gold rules out a lack of money as the cause of the
  // refusal.
  const_cast<SkinTemplate*>(SkinTemplate::Tem(1005))->limit = user.maxUnlockLevel();
  user.SetGold(5000);
  Press("HomeView/con/SkinBtn");
  Press(kOutfits + "1002");
  RunSeconds(0.25f);
  EXPECT_EQ(TextOf("MessageBox/Text"), "The skin is locked!");
  EXPECT_TRUE(Shown(kOutfits + "1002/lock") && !user.CheckSkin(1002));
  Watch(kOutfits + "1005");
  EXPECT_EQ(user.usedSkin(), 1005);
  EXPECT_EQ(user.gold(), 5000);
}

TEST_F(Menus, ADeliveredPieceIsNeitherSoldAgainNorLeftOutOfTheRoom) {
  GoHome();
  user.SetGold(100);
  UiHandle::CloseAllWindows();
  // The piece is handed to the window as a delivery, then clicked with enough gold to buy it. Gold
  // must stay at 100 and slot 9 must hold one child, neither none nor two.
  auto& window = UiHandle::OpenWindow<FurnitureView>(-1, {"9:1"});
  window.OnClick("9:1");
  window.OnBack();
  RunSeconds(3);
  EXPECT_EQ(user.gold(), 100);
  EXPECT_EQ(Home::Ins->GetObject().Child("furniture/9").ChildCount(), 1);
}

TEST_F(Menus, ABadgeShowsWhatTheGoldWouldBuyAsTheMenuOpens) {
  GoHome();
  // The badges are worked out when the menu opens, so gold is set between closing the windows and
  // loading the menu again. Exactly 100 already counts as affordable.
  for (const auto& [gold, affordable] : {std::pair{99, false}, {100, true}}) {
    UiHandle::CloseAllWindows();
    user.SetGold(gold);
    API::LoadHomeUi();
    for (const char* badge : {"HomeView/con/SkinBtn/Mark", "HomeView/con/FurnitureBtn/Mark"}) {
      EXPECT_EQ(Await(badge).Require<Image>().IsEnabled(), affordable) << badge;
    }
  }
}

TEST_F(Menus, TheDeveloperPanelSetsTimeAndGoldAndStartsALevel) {
  GoHome(1005, R"({"developerPanel": true})");
  Press("HomeView/con/LevelBtn");
  auto& timeScale = Await("LevelView/TimeScale").Require<InputField>();
  // The order carries meaning: 100 is cut to 20, -1 leaves that 20 in place, 0.5 is taken, and
  // "inf" and "x" both leave the 0.5.
  for (const auto& [typed, scale] : {std::pair{"100", 20.f}, {"-1", 20}, {"0.5", 0.5f}, {"inf", 0.5f}, {"x", 0.5f}}) {
    timeScale.SetValue(typed);
    EXPECT_EQ(Clock::TimeScale(), scale) << typed;
  }
  Press("LevelView/Gold");
  Input::FeedText("250");
  RunFrames();
  Press("LevelView/Scroll View/Viewport/Content/1002");
  RunSeconds(1);
  EXPECT_EQ(user.gold(), 250);
  EXPECT_EQ(MapBase::ins->cfgLevel, 1002);
  EXPECT_FALSE(Shown("LevelView"));
}

TEST_F(Menus, PickingAnotherGroupRelaunchesTheGameWithItsFlags) {
  GoHome(1002, R"({"developerPanel": true})");
  Press("HomeView/con/LevelBtn");
  // The handle goes stale once its object is destroyed, which tells a real relaunch from a mere
  // change of flags. The last press shows that the new home menu responds.
  const Handle<Object> panel = Await("LevelView");
  Press("LevelView/Group");
  Press("DropdownMenu/List/GroupE");
  RunSeconds(1);
  EXPECT_TRUE(Define::addNew6Play && Define::defaultSkinChange && Define::addTipReward);
  EXPECT_TRUE(panel.IsStale());
  Press("HomeView/con/Setting");
}

}  // namespace
}  // namespace nayvo::test
