/*
 * Follows references between the data tables and expects the rows that they name to exist.
 * Define's flags decide what the level and skin tables hold, but a table takes them up only when
 * it is read again after Reset, so tests that change a flag call Reset before they look for the
 * new content. Lists sit in single cells, cut by a separator that differs from column to column,
 * and in some columns a 0 stands for no reference.
 */
#include <gtest/gtest.h>

#include <set>

#include "data/define.h"
#include "data/tables/appointment_template.h"
#include "data/tables/furniture_template.h"
#include "data/tables/goods_template.h"
#include "data/tables/guess_the_action_template.h"
#include "data/tables/item_template.h"
#include "data/tables/level_template.h"
#include "data/tables/skin_template.h"
#include "data/tables/strings_template.h"
#include "data/tables/talk_template.h"
#include "data/tables/trade_ai_template.h"
#include "engine/core/text.h"

namespace nayvo {
namespace {

/// Expects a row of `Table` for every key in a list. Whatever follows a ":" in an entry is not part of its key.
template <class Table>
void ExpectRows(const std::string& keys, const char* separator) {
  if (keys.empty()) return;
  for (const std::string& key : Split(keys, separator)) EXPECT_TRUE(Table::Tem(Split(key, ":")[0])) << key;
}

TEST(Tables, KeysAreMatchedByWholeParts) {
  ASSERT_TRUE(LevelTemplate::Tem(1001, 1));
  EXPECT_EQ(LevelTemplate::Tem(1001, 1), LevelTemplate::Tem("1001:1"));
  // 1001 is only the first part of 1001:1 and so finds nothing.
  EXPECT_FALSE(LevelTemplate::Tem(1001));

  std::string tables;
  // Group 1 must not bring in 10:1 or 11:1, which begin with the same digit.
  for (const FurnitureTemplate* piece : FurnitureTemplate::Lis(1)) tables += piece->key + ' ';
  EXPECT_EQ(tables, "1:1 1:2 1:3 1:4 ");
  EXPECT_EQ(FurnitureTemplate::Lis().size(), 47u);
  // Rows keep an order of their own: by key, 1:2 would come second.
  EXPECT_EQ(FurnitureTemplate::Lis()[1]->key, "5:1");
  EXPECT_TRUE(FurnitureTemplate::Lis(14).empty());
}

TEST(Tables, ContentFlagsCountFromAResetAndOldRowsStayWhole) {
  // Both rows are held across the Reset below and read again afterwards, so Reset must leave rows
  // already handed out alive and unchanged.
  const LevelTemplate* oldLevel = LevelTemplate::Tem(1005, 1);
  const SkinTemplate* oldSkin = SkinTemplate::Tem(1001);
  Define::addNew6Play = Define::defaultSkinChange = true;
  EXPECT_EQ(LevelTemplate::Tem(1005, 1), oldLevel);

  LevelTemplate::Reset();
  SkinTemplate::Reset();
  EXPECT_EQ(LevelTemplate::Dic().size(), 56u);
  EXPECT_EQ(LevelTemplate::Tem(1005, 1)->param, "2;6;8");
  EXPECT_EQ(oldLevel->param, "1002");
  EXPECT_EQ(SkinTemplate::Tem(1007)->res, oldSkin->res);
  EXPECT_EQ(SkinTemplate::Tem(1001)->shadow, "skin_19_1");
  EXPECT_EQ(SkinTemplate::Tem(1001)->price, 0);
}

void ExpectPlayable(const LevelTemplate& level) {
  SCOPED_TRACE(level.key);
  const std::string game = Define::mapName.at(level.type);
  EXPECT_NE(game, "");
  if (game == "Trade") EXPECT_TRUE(TradeAITemplate::Tem(level.param));
  if (game == "GuessTheAction") EXPECT_TRUE(GuessTheActionTemplate::Tem(level.param));
  if (game == "Place") EXPECT_TRUE(StringsTemplate::Tem(level.finishTalk));
  if (game == "Guess" || game == "Place") {
    // A set of bools reaches size 2 only when both values occur.
    std::set<bool> tastes;
    for (const std::string& name : Split(level.items, ",")) {
      ASSERT_TRUE(ItemTemplate::Tem(name)) << name;
      tastes.insert(ItemTemplate::Tem(name)->state);
    }
    EXPECT_EQ(tastes.size(), 2u) << "one food must be a treat and the other not";
  }
  // Only the first skin of the list is looked up.
  const std::string skin = Split(level.skin, ",")[0];
  EXPECT_TRUE(skin == "0" || SkinTemplate::Tem(skin));
  EXPECT_TRUE(level.date == 0 || AppointmentTemplate::Tem(level.date));
  ExpectRows<StringsTemplate>(level.plotSelect, ";");
}

TEST(Tables, EveryLevelOfBothPlansNamesRowsThatExist) {
  for (bool wide : {false, true}) {
    Define::addNew6Play = wide;
    LevelTemplate::Reset();
    for (const LevelTemplate* level : LevelTemplate::Lis()) ExpectPlayable(*level);
  }
}

TEST(Tables, EveryOtherReferenceHasItsRow) {
  // One talk cell has two levels of lists: "12;13#14" becomes "12;13;14".
  for (const auto* row : TalkTemplate::Lis()) ExpectRows<StringsTemplate>(ReplaceAll(row->talk, "#", ";"), ";");
  for (const auto* row : TradeAITemplate::Lis()) ExpectRows<GoodsTemplate>(row->lovegoods, ",");
  for (const auto* row : GuessTheActionTemplate::Lis()) ExpectRows<StringsTemplate>(row->selectItems, "|");
  for (const auto* row : FurnitureTemplate::Lis()) {
    EXPECT_TRUE(row->replace == "0" || FurnitureTemplate::Tem(row->replace)) << row->key;
    // 1:3 needs 1:2 and that needs 1:1, so no level of a group can be skipped.
    EXPECT_TRUE(row->level == 1 || FurnitureTemplate::Tem(row->group, row->level - 1)) << row->key;
  }
  for (const auto* row : AppointmentTemplate::Lis()) {
    ExpectRows<StringsTemplate>(row->talks, ";");
    if (row->jump != "end") ExpectRows<AppointmentTemplate>(row->jump, ";");
    // The word "end" counts as one entry, so such a row may have just one talk.
    EXPECT_EQ(Split(row->talks, ";").size(), Split(row->jump, ";").size()) << row->key;
  }
}

TEST(Tables, EveryTextIsTranslatedAndKeepsItsPlaceholder) {
  const auto count = [](const std::string& text, const char* mark) { return Split(text, mark).size(); };
  ASSERT_EQ(StringsTemplate::Dic().size(), 330u);
  for (const auto& [id, row] : StringsTemplate::Dic()) {
    std::vector<std::string> cells = {row->text_en, row->text_zh};
    // The switch labels "ON" and "OFF" are understood everywhere.
    if (id != "10126" && id != "10127") {
      cells.insert(cells.end(),
                   {row->text_cht, row->text_jp, row->text_kr, row->text_fr, row->text_de, row->text_ru, row->text_br});
    }
    // text_vi and text_it are required only for ids that end in "day" and may be empty elsewhere.
    if (id.ends_with("day")) cells.insert(cells.end(), {row->text_vi, row->text_it});
    for (const std::string& cell : cells) {
      EXPECT_NE(cell, "") << id;
      // The lone "{" catches what "{0}" lets pass: "{0} {1}" has the right number of "{0}" but a
      // brace too many.
      for (const char* mark : {"{0}", "{", "|||"})
        EXPECT_EQ(count(cell, mark), count(row->text_en, mark)) << id << ": " << cell;
    }
  }
  EXPECT_EQ(StringsTemplate::Tem(10106)->text_zh, "第{0}天");
}

}  // namespace
}  // namespace nayvo
