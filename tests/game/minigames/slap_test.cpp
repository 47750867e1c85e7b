/*
 * Checks the paper-slapping game in two ways. The tree test lets the game's own trees run it and
 * taps random papers until every combination of starter, finder and item has ended in a win. The
 * other tests switch the trees off with OpenTable and hand out turns themselves through
 * DoSelectPaper, whose two callbacks report the paper slapped and whether the item was under it.
 */
#include "game/minigames/slap/slap.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/time/random.h"
#include "support/maps.h"
#include "support/pointer.h"
#include "support/trees.h"

namespace nayvo {
namespace {

using namespace test;
using Item = Slap::EItemType;

Slap& Open() { return dynamic_cast<Slap&>(OpenMap("Slap")); }

// A paper can be tapped while its collider runs, so an empty result means that it is not his turn.
std::vector<SlapPaper*> Tappable(const Slap& game) {
  std::vector<SlapPaper*> papers;
  for (SlapPaper* paper : game.papers) {
    if (paper->GetObject().Require<BoxCollider>().IsRunning()) papers.push_back(paper);
  }
  return papers;
}

bool HasSoreHand(const Slap& game) {
  return game.GetObject().Require<MeshRenderer>("boy/Arm/Hand").materials.at(1).GetTexture("_MainTex") ==
         Resources::Require<Texture>("Props/Slap/SoreSkin");
}

// A missing trigger, effect or variable is a counted error, which fails the test.
TEST(SlapTree, EitherTreeEndsInAWinWhoeverFindsWhichItem) {
  LaunchGame();
  HurryTheGame();
  // Two starters, two finders and four items make 16 endings.
  constexpr size_t kEndings = 2 * 2 * 4;
  std::set<std::tuple<bool, bool, Item>> endings;
  for (int games = 0; endings.size() < kEndings && !HasFailure(); ++games) {
    // Ends the search if some ending never turns up.
    ASSERT_LT(games, 300);
    const Slap& game = Open();
    bool heStarted = false, heFound = false;
    ASSERT_TRUE(RunUntil([&] {
      ExpectNoBlankText("SlapView");
      if (const auto papers = Tappable(game); !papers.empty()) {
        const SlapPaper& paper = *Random::Pick(papers);
        // He can face the full set of papers only before anything has been slapped, so one such
        // turn means that he began.
        heStarted |= papers.size() == game.papers.size();
        // Overwritten by every tap, so the last one decides. If she finds the item, his last tap
        // was a miss and this stays false.
        heFound = paper.index == game.CurrentIndex();
        Tap(ScreenPointOf(paper.GetObject()));
      }
      return IsShown("EndView");
    }));
    EXPECT_FALSE(game.papers[game.CurrentIndex()]->GetObject().IsActive());
    EXPECT_EQ(HasSoreHand(game), heFound && game.CurrentItemType() == Item::Durian);
    endings.emplace(heStarted, heFound, game.CurrentItemType());
  }
}

/// A game whose trees are switched off, so that the test can give the turns.
Slap& OpenTable() {
  Slap& game = Open();
  for (TreeController* tree : game.GetObject().GetAllInChildren<TreeController>()) tree->SetEnabled(false);
  return game;
}

TEST(Slap, SheNeverFindsItWithTheFirstSlapAndNeverSlapsAPaperTwice) {
  LaunchGame();
  HurryTheGame();
  for (int games = 0; games < 25; ++games) {
    Slap& game = OpenTable();
    std::vector<int> slapped, results;
    // One call more than there are papers: with six papers the seventh has nothing left to slap
    // and must report 0.
    for (size_t turn = 0; turn <= game.papers.size(); ++turn) {
      game.DoSelectPaper(
          true, [&](int paper) { slapped.push_back(paper); }, [&](int found) { results.push_back(found); });
      // Her slap takes time, so the next turn waits for this one's result.
      ASSERT_TRUE(RunUntil([&] { return results.size() > turn; }));
    }
    EXPECT_EQ(results.front(), 0);
    EXPECT_EQ(results.back(), 0) << "no paper was left";
    EXPECT_EQ(std::count(results.begin(), results.end(), 1), 1);
    // The extra call slaps nothing, so as many different papers as there are on the table means
    // that none was slapped twice.
    EXPECT_EQ(std::set(slapped.begin(), slapped.end()).size(), game.papers.size());
  }
}

TEST(Slap, OnlyOneTapCountsAndOnlyOnHisTurn) {
  LaunchGame();
  Slap& game = OpenTable();
  RunSeconds(5);
  const auto tap = [&](int paper) { Tap(ScreenPointOf(game.papers[paper]->GetObject())); };
  const int hiding = game.CurrentIndex(), other = (hiding + 1) % 6;
  std::vector<int> slapped;
  int result = -1;
  // No turn has been given yet, so this tap must be ignored.
  tap(other);
  game.DoSelectPaper(false, [&](int paper) { slapped.push_back(paper); }, [&](int found) { result = found; });
  tap(hiding);
  // His choice is already made. If this tap counted, the list of slapped papers would hold two
  // entries.
  tap(other);
  RunSeconds(0.5f);
  EXPECT_EQ(result, -1) << "the hand stays down on a find";
  RunSeconds(0.3f);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(slapped, std::vector{hiding});
  // A find brings the item to the place of the paper that hid it.
  EXPECT_CLOSE(game.GetObject().Child("table/RootItem").Position(), game.papers[hiding]->GetObject().Position(), 1e-4f);
}

}  // namespace
}  // namespace nayvo
