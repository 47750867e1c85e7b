/*
 * Checks a grid that shows a long list through a small set of reused cells, and a view that turns
 * whole pages. MakeGrid builds a viewport, sets the grid's fields and calls Reset; its refresh
 * callback writes each item's number into the cell's name. Seen then probes the twelve places
 * where cells should lie and joins the names found there. Tests can thus compare the visible items
 * as one string, whatever order the children are in.
 */
#include <gmock/gmock.h>

#include "engine/ui/canvas.h"
#include "framework/widgets/loop_layout_grid.h"
#include "framework/widgets/page_view.h"
#include "support/frames.h"
#include "support/pointer.h"

namespace nayvo::test {
namespace {

using Corner = LoopLayoutGrid::Corner;
using Match = LoopLayoutGrid::Match;

/// A viewport of three by four cells. Each cell takes its item's number as its name.
LoopLayoutGrid& MakeGrid(Match match, Corner corner, unsigned count) {
  // The content is pinned to the edge it grows from, the top or the left, and fills the viewport
  // along the other axis.
  const char* rect = match == Match::Height ? R"({"anchor": "fill-top", "pivot": [0.5, 1]})"
                                            : R"({"anchor": "fill-left", "pivot": [0, 0.5]})";
  // The size fits the cells exactly: 3 * 100 + 2 * 10 = 320 and 4 * 100 + 3 * 10 = 430.
  Object& view = Make(std::string(R"({"Rect": {"size": [320, 430]}, "children": [
      {"name": "Cell", "active": false, "Rect": {"size": 100}},
      {"name": "Content", "LoopLayoutGrid": {"spacing": 10, "template": "../Cell"}, "Rect": )") +
                          rect + "}]}",
                      &MakeCanvas());
  auto& grid = view.Require<LoopLayoutGrid>("Content");
  grid.match = match;
  grid.startCorner = corner;
  grid.totalCount = count;
  // Set before Reset, because the placement test reads the names with no frame run in between.
  grid.onRefreshCellCall = [](int item, Object& cell, int) { cell.name = std::to_string(item); };
  grid.Reset();
  return grid;
}

/// The items in the viewport, row by row from the top.
std::string Seen(const LoopLayoutGrid& grid) {
  std::string seen;
  // Cell centres lie 110 apart, a cell plus its spacing, counted from the viewport's middle.
  for (const float y : {165.f, 55.f, -55.f, -165.f}) {
    for (const float x : {-110.f, 0.f, 110.f}) {
      const Vec2 point = Canvas::ToScreen(grid.visualArea->GetObject(), {x, y});
      // A dot stands for a place that no cell covers.
      std::string name = ".";
      for (const Object* cell : grid.GetObject().Children()) {
        if (Canvas::ScreenArea(*cell).Contains(point)) name = cell->name;
      }
      seen += name + (x > 0 ? "|" : " ");
    }
  }
  return seen;
}

TEST(Grid, PlacesItemsFromItsStartCorner) {
  // The corner tells where item 0 goes, and its ending which way the count runs: with _H along a
  // row, with _V along a column, so that "0 4 8|1 5 ." goes down four rows before moving right.
  // Under Match::Width, five items in rows take two rows, which sit in the middle of the four.
  const std::tuple<Match, Corner, unsigned, const char*> cases[] = {
      {Match::Height, Corner::UpperLeft_H, 10, "0 1 2|3 4 5|6 7 8|9 . .|"},
      {Match::Height, Corner::LowerRight_H, 10, ". . 9|8 7 6|5 4 3|2 1 0|"},
      {Match::Height, Corner::UpperLeft_V, 9, "0 4 8|1 5 .|2 6 .|3 7 .|"},
      {Match::Width, Corner::LowerLeft_V, 30, "3 7 11|2 6 10|1 5 9|0 4 8|"},
      {Match::Width, Corner::UpperLeft_H, 5, ". . .|0 1 2|3 4 .|. . .|"},
      {Match::Height, Corner::UpperLeft_H, 0, ". . .|. . .|. . .|. . .|"},
  };
  for (const auto& [match, corner, count, seen] : cases) EXPECT_EQ(Seen(MakeGrid(match, corner, count)), seen);
}

TEST(Grid, ShowsTheRightItemsWhereverItIsScrolledWithoutMakingCells) {
  LoopLayoutGrid& grid = MakeGrid(Match::Height, Corner::UpperLeft_H, 300);
  auto& content = grid.GetObject().Require<RectTransform>();
  const int pool = grid.GetObject().ChildCount();
  // Fifteen cells are five rows of three: the four that fit and one more that shows while the
  // content lies between rows.
  EXPECT_LE(pool, 15);
  // Mixes single steps, long jumps and returns, since reuse may go wrong in either direction. The
  // last stop is past the end: 96 * 110 + 20 + 430 = 11010, while 100 rows are only 10990 high.
  for (const int row : {1, 4, 3, 60, 96, 17, 0}) {
    // The extra 20 cuts into the top row and brings a fifth into view. The probed points still
    // fall inside the same cells, 70 down from the top of a cell that is 100 high.
    content.SetAnchoredPosition({0, row * 110 + 20});
    RunFrames();
    std::string expected;
    for (int i = 0; i < 12; ++i) expected += std::to_string(row * 3 + i) + (i % 3 == 2 ? "|" : " ");
    EXPECT_EQ(Seen(grid), expected);
  }
  EXPECT_EQ(grid.GetObject().ChildCount(), pool);
}

TEST(Grid, AListThatShrinksWhileScrolledAwayIsWholeWhenItComesBack) {
  LoopLayoutGrid& grid = MakeGrid(Match::Height, Corner::UpperLeft_H, 300);
  grid.GoToCell(299);
  grid.totalCount = 13;
  // Reset runs while the content is still scrolled to the end of the old 300 items, where the new
  // list has nothing to show. Back at the top, items 0 to 11 must all be there; item 12 lies just
  // below.
  grid.Reset();
  grid.GetObject().Require<RectTransform>().SetAnchoredPosition({0, 0});
  RunFrames();
  EXPECT_EQ(Seen(grid), "0 1 2|3 4 5|6 7 8|9 10 11|");
}

TEST(Grid, GoesToACellAsFarAsTheContentAllows) {
  LoopLayoutGrid& grid = MakeGrid(Match::Height, Corner::UpperLeft_H, 99);
  int arrivals = 0;
  // Item 49 is the middle one of row 16 out of 33, so there is enough content on both sides to
  // bring it to the centre of the screen.
  grid.GoToCell(49, 0.5f, [&] { ++arrivals; });
  RunSeconds(1);
  EXPECT_CLOSE(CenterOf(grid.GetObject().Child("49")), Vec2(270, 480), 0.1f);
  // Item 98 is in the last row and cannot be centred; the grid stops at the end of its content.
  // With a time of 0 it is there at once, without a frame, and its callback has not run by the
  // check below.
  grid.GoToCell(98, 0, [&] { ++arrivals; });
  EXPECT_EQ(Seen(grid), "87 88 89|90 91 92|93 94 95|96 97 98|");
  EXPECT_EQ(arrivals, 1);
}

TEST(Pages, ASwipeTurnsThePageAndItsToggle) {
  Object& object = Make(R"({"Rect": {"size": 800}, "ScrollView": {"horizontal": true, "content": "Content"},
      "PageView": {"cacheTransform": "Content", "toggleTemplete": "Dots/Dot"}, "children": [
        {"name": "Content", "Rect": {"anchor": "fill-left", "pivot": [0, 0.5], "size": [2000, 0]}},
        {"name": "Dots", "children": [{"name": "Dot", "active": false, "Rect": {"size": 0}, "Toggle": {}}]}]})",
                        &MakeCanvas());
  RunFrames();
  PressAndMove({300, 400}, {210, 400});
  Release();
  RunSeconds(3);
  // The content is 2000 wide in a view of 800, so it can travel 1200, and the second page rests
  // halfway.
  EXPECT_NEAR(object.Require<ScrollView>().NormalizedPosition().x, 0.5f, 0.01f);
  std::vector<bool> dots;
  for (const Toggle* dot : object.GetAllInChildren<Toggle>()) dots.push_back(dot->IsOn());
  // The first toggle is the inactive template itself; the pages' own toggles follow, so the second
  // page is the third entry.
  EXPECT_THAT(dots, testing::ElementsAre(false, false, true, false));
}

}  // namespace
}  // namespace nayvo::test
