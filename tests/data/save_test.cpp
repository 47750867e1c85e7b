/*
 * Checks how the player's save passes through UserData, FurnitureData and GameSetting to
 * Preferences and back. The tests count on starting from a store without a save, and the first
 * call of Single reads that store or fills it, so a test that needs a certain stored document
 * writes it before that call. Furniture moves in two steps: Get adds a piece to getData, and Use
 * moves it from there into useData, in place of any piece of its group.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "data/save/game_setting.h"
#include "data/save/user_data.h"
#include "data/tables/furniture_template.h"
#include "engine/io/preferences.h"
#include "framework/msg_handle.h"
#include "support/deep_json.h"
#include "support/frames.h"

namespace nayvo {
namespace {

using testing::ElementsAre;

// Compared as exact text, so the order counts too. The fifth key of useData is 12:1, and placing
// 12:2 later puts it at that same index 4.
constexpr char kNewRoom[] = R"({"useData":["1:1","5:1","10:1","11:1","12:1","13:1","2:1","3:1","6:1","7:1","4:1"],)"
                            R"("getData":["9:1","8:1","12:2"]})";

TEST(UserData, TheFirstUseWritesANewSaveThatListenersCanAlreadyRead) {
  Tracked counter;
  std::vector<int> shown;
  // Added before the first Single, so the 0 is sent while the save is being made, and the callback
  // must already be able to read it.
  MsgHandle::Instance().Add(Define::Msg::REFRESH_GOLD, &counter, [&] { shown.push_back(UserData::Single().gold()); });
  UserData& user = UserData::Single();
  EXPECT_TRUE(user.CheckSkin(user.usedSkin()));
  EXPECT_EQ(user.intimacy(), 1);
  for (const char* key : {"USED_SKIN", "currlevelId", "currTempLevel", "MAX_UNLOCK_LEVEL"}) {
    EXPECT_EQ(Preferences::GetInt(key), 1001) << key;
  }
  EXPECT_EQ(Preferences::GetInt("SKIN_CNT"), 4);
  EXPECT_EQ(Preferences::GetString("Furniture_Data"), kNewRoom);
  user.SetGold(70);
  EXPECT_THAT(shown, ElementsAre(0, 70));
}

TEST(UserData, GoingBackALevelKeepsTheHighestReached) {
  UserData& user = UserData::Single();
  user.SetCurrLevel(1009);
  user.SetCurrLevel(1003);
  EXPECT_THAT((std::vector{user.currLevel(), user.currTempLevel(), user.maxUnlockLevel()}),
              ElementsAre(1003, 1009, 1009));
}

TEST(UserData, EachOutfitIsOfferedUntilOwnedAndThenNoneIs) {
  UserData& user = UserData::Single();
  // A new player lacks 18 outfits. An offer stays the same until it is unlocked, and 0 means that
  // none is left.
  for (int left = 18; left > 0; --left) {
    const int offered = user.GetRandomSinId();
    ASSERT_NE(offered, 0);
    EXPECT_FALSE(user.CheckSkin(offered));
    EXPECT_EQ(user.GetRandomSinId(), offered);
    user.UnLock(offered);
  }
  EXPECT_EQ(user.GetRandomSinId(), 0);
}

TEST(UserData, TheShopBadgesNeedGoldForSomethingNotYetOwned) {
  UserData& user = UserData::Single();
  user.SetGold(99);
  EXPECT_FALSE(user.CheckCanBuysKINByMoney());
  EXPECT_FALSE(user.furniture().CheckCanBuyBuyMoney());
  user.SetGold(100);
  EXPECT_TRUE(user.CheckCanBuysKINByMoney());
  EXPECT_TRUE(user.furniture().CheckCanBuyBuyMoney());
  user.UnLock(1005);
  // A new save has 9:1 obtained but not placed, so no Get is needed.
  user.furniture().Use("9:1");
  EXPECT_FALSE(user.CheckCanBuysKINByMoney());
  EXPECT_FALSE(user.furniture().CheckCanBuyBuyMoney());
}

TEST(UserData, AResetAlsoEmptiesTheRoomHeldInMemory) {
  UserData& user = UserData::Single();
  user.SetGold(500);
  user.furniture().Use("12:2");
  GameSetting::SetConfig("volume", 3);
  UserData::Reset();
  // The reference was taken before the reset, so Reset has to refill the same object.
  EXPECT_EQ(user.gold(), 0);
  EXPECT_EQ(user.currLevel(), 1001);
  EXPECT_EQ(GameSetting::GetConfig_Int("volume", -1), -1);
  EXPECT_EQ(user.furniture().GetUsedFurniture(12), "12:1");
  EXPECT_EQ(Preferences::GetString("Furniture_Data"), kNewRoom);
}

[[noreturn]] void PlayAndQuit(const std::string& folder) {
  Preferences::Open(folder);
  UserData& user = UserData::Single();
  user.SetGold(250);
  user.SetIntimacy(2.25f);
  user.SetCurrLevel(1007);
  user.UnLock(1004);
  user.furniture().Use("12:2");
  GameSetting::SetConfig("GameSetting_music", "0");
  // _Exit runs no destructors or exit handlers, so the store has to be closed by hand first.
  Preferences::Close();
  std::_Exit(0);
}

TEST(UserData, ProgressFurnitureAndSettingsSurviveARestart) {
  const test::TemporaryFolder folder;
  // The exit test plays in a child process, which leaves this process's own objects untouched, so
  // the values below can only come from the folder.
  EXPECT_EXIT(PlayAndQuit(folder.Path()), testing::ExitedWithCode(0), "");
  Preferences::Open(folder.Path());
  const UserData& user = UserData::Single();
  EXPECT_EQ(user.gold(), 250);
  EXPECT_EQ(user.intimacy(), 2.25f);
  EXPECT_EQ(user.currLevel(), 1007);
  EXPECT_TRUE(user.CheckSkin(1004));
  EXPECT_EQ(user.furniture().useData.at(4), "12:2");
  EXPECT_THAT(user.furniture().getData, ElementsAre("9:1", "8:1"));
  EXPECT_EQ(GameSetting::GetConfig("GameSetting_music", "1"), "0");
}

TEST(FurnitureData, OnlyAnObtainedPieceIsPlacedAndOnlyInItsOwnGroup) {
  FurnitureData& room = FurnitureData::Single();
  room.Use("10:2");
  room.Get("9:1");
  EXPECT_EQ(Preferences::GetString("Furniture_Data"), kNewRoom);
  room.Get("10:2");
  room.Use(room.getData.back());
  // 10:2 covers the lower 10:1, but 1:1 does not cover 1:2, and 9:1 is obtained but not placed.
  EXPECT_TRUE(room.CheckHas("10:1"));
  EXPECT_TRUE(room.CheckHas("10:2"));
  EXPECT_FALSE(room.CheckHas("1:2"));
  EXPECT_FALSE(room.CheckHas("9:1"));
}

TEST(FurnitureData, RewardsPreferPiecesOfHighPriority) {
  const FurnitureData& room = FurnitureData::Single();
  EXPECT_EQ(room.RandomFurnitureId(false, false), "10:2");
  std::set<std::string> offers;
  for (int i = 0; i < 200; ++i) offers.insert(room.RandomFurnitureId(true, true));
  EXPECT_EQ(offers, (std::set<std::string>{"5:2", "1:2", "2:2", "11:2", "3:2"}));
}

TEST(FurnitureData, TheOffersLeadToAFullRoomAndThenEnd) {
  FurnitureData& room = FurnitureData::Single();
  // The table has 47 pieces and a new room has 11 of them placed, which leaves 36.
  for (int placed = 0; placed < 36; ++placed) {
    const std::string offer = room.RandomFurnitureId(true, true);
    ASSERT_NE(offer, "");
    room.Get(offer);
    room.Use(offer);
  }
  for (const auto& [key, piece] : FurnitureTemplate::Dic()) EXPECT_TRUE(room.CheckHas(key)) << key;
  EXPECT_EQ(room.RandomFurnitureId(true, true), "");
}

TEST(FurnitureData, KeysThatNameNoPieceAreLeftOut) {
  // "1x" is no key, 7 is no string and 99:1 has no row.
  Preferences::SetString("Furniture_Data", R"({"useData":["1:2","1x",7],"getData":["99:1","9:1"]})");
  EXPECT_THAT(FurnitureData::Single().useData, ElementsAre("1:2"));
  EXPECT_THAT(FurnitureData::Single().getData, ElementsAre("9:1"));
}

TEST(FurnitureData, ADocumentThatIsNestedWithoutEndIsReplaced) {
  Preferences::SetString("Furniture_Data", test::DeepJson());
  EXPECT_FALSE(FurnitureData::Single().useData.empty());
}

class DamagedFurniture : public testing::TestWithParam<std::string> {};

TEST_P(DamagedFurniture, IsKeptAsideAndReplaced) {
  Preferences::SetString("Furniture_Data", GetParam());
  FurnitureData::Single();
  EXPECT_EQ(Preferences::GetString("Furniture_Data"), kNewRoom);
  EXPECT_EQ(Preferences::GetString("Furniture_Data_Damaged"), GetParam());
}

// Text that does not parse, JSON that is no object, and an object whose getData is no list.
INSTANTIATE_TEST_SUITE_P(FurnitureData, DamagedFurniture,
                         testing::Values("{useData", "12", R"({"useData":[],"getData":3})"));

}  // namespace
}  // namespace nayvo
