/*
 * Shows a long list with a small pool of cells that are moved and refilled as the content scrolls.
 * Reset must come first: Measure derives the grid of the whole list and the span of the pool, and
 * BuildPool gives each cell a place. After that, each late frame Recycle compares the view's
 * centre with the last one and moves cells that left the view by whole spans. ItemAt and
 * FromCorner translate between places and item numbers for both layout and GoToCell.
 */
#include "framework/widgets/loop_layout_grid.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/fields.h"
#include "engine/scene/motion.h"
#include "engine/scene/template.h"

namespace nayvo {
namespace {

// Rounds up for counts from zero: 7 by 3 gives 3, and 0 gives 0.
int DivideUp(int count, int by) { return (count + by - 1) / by; }

/// How many whole cells fit a length; at least one.
int Fitting(float length, float cell, float pitch) {
  // Cells that were scaled to fit exactly must not lose a column to rounding.
  constexpr float kRounding = 1e-4f;
  // The first cell is taken off before dividing because the last one needs no spacing after it. A
  // length of 320 with cells of 100 and a pitch of 110 gives 220 / 110 + 1 = 3. A cell longer than
  // the length still gives 1.
  return std::max(1, static_cast<int>(std::floor((length - cell) / pitch + kRounding)) + 1);
}

}  // namespace

NAYVO_COMPONENT(LoopLayoutGrid);

void LoopLayoutGrid::Load(const Fields& fields) {
  fields.Read("cellSize", cellSize);
  fields.Read("spacing", spacing);
  fields.Read("totalCount", totalCount);
  fields.Read("match", match, {"Width", "Height"});
  fields.Read("startCorner", startCorner,
              {"UpperLeft_H", "UpperRight_H", "LowerLeft_H", "LowerRight_H", "UpperLeft_V", "UpperRight_V",
               "LowerLeft_V", "LowerRight_V"});
  visualArea = GetObject().Require<RectTransform>(fields.Get<std::string>("visualArea", ".."));
  fields.Read("template", cellTemplate);
}

void LoopLayoutGrid::Reset() {
  Measure();
  BuildPool();
  lastViewCenter_ = ViewCenter();
  laidOut_ = true;
}

void LoopLayoutGrid::Measure() {
  const int along = ScrollAxis();
  const int across = 1 - along;
  const int count = static_cast<int>(totalCount);
  const Vec2 pitch = Pitch();
  const float view = visualArea->Size()[along];
  Vec2 size = Content().Size();

  // Only the size along the scroll axis is written below, so a repeated Reset measures the same
  // width across.
  grid_[across] = span_[across] = Fitting(size[across], cellSize[across], pitch[across]);
  grid_[along] = DivideUp(count, grid_[across]);
  span_[along] =
      static_cast<int>(std::ceil((view - cellSize[along]) / pitch[along])) + (view > cellSize[along] ? 2 : 3);
  // A short list whose items run the way it scrolls fills whole lines of the viewport instead.
  const int realShowNum = Fitting(view, cellSize[along], pitch[along]);
  // With room for 3 along the view and 4 across, 7 items would otherwise form lines of only 2.
  // Here they form lines of 3, on 3 lines. The pool's span across stays 4, so it can hold places
  // outside the grid.
  if (RunAxis() == along && count < realShowNum * span_[across]) {
    grid_[across] = DivideUp(count, realShowNum);
    grid_[along] = std::min(count, realShowNum);
  }

  const Vec2 used = pitch * Vec2(grid_) - spacing;
  size[along] = used[along];
  Content().SetSize(size);
  // The centre of the bottom-left cell, measured from the content's centre. In a content 350 wide,
  // three cells of 100 with a pitch of 110 use 320, and a pivot of 0.5 gives -125 + 15 = -110, so
  // the columns sit at -110, 0 and 110.
  pivotOffset_ = (cellSize - size) / 2.f + Content().Pivot() * (size - used);
}

bool LoopLayoutGrid::InGrid(Place place) const {
  return place.x >= 0 && place.y >= 0 && place.x < grid_.x && place.y < grid_.y;
}

LoopLayoutGrid::Place LoopLayoutGrid::FromCorner(Place place) const {
  // Relies on the order of Corner: even values are left, and the first two of each four are upper.
  // Mirroring twice gives the place back, which is why one method converts both ways.
  const int corner = static_cast<int>(startCorner);
  const bool isStartLeft = corner % 2 == 0;
  const bool isStartUp = corner % 4 < 2;
  return {isStartLeft ? place.x : grid_.x - 1 - place.x, isStartUp ? grid_.y - 1 - place.y : place.y};
}

int LoopLayoutGrid::ItemAt(Place place) const {
  const Place counted = FromCorner(place);
  // In a grid of 3 columns and 4 rows from UpperLeft_H, place (1,2) counts as (1,1), which is item
  // 3 * 1 + 1 = 4.
  return grid_[RunAxis()] * counted[1 - RunAxis()] + counted[RunAxis()];
}

Vec2 LoopLayoutGrid::ViewCenter() const {
  // By local poses, which stay exact while a window scales in from nothing.
  Vec2 center = visualArea->Area().Center();
  for (const Object* object = &GetObject(); object && object != &visualArea->GetObject(); object = object->Parent()) {
    center -= Vec2(object->LocalPosition());
  }
  return center;
}

LoopLayoutGrid::Range LoopLayoutGrid::VisibleRange() const {
  // Measured from the content's bottom-left corner, so that dividing by the pitch gives places
  // directly.
  const Vec2 center = ViewCenter() - Content().Area().min;
  const Vec2 half = visualArea->Size() / 2.f;
  Range range{glm::max(Place(glm::floor((center - half) / Pitch())), 0),
              glm::min(Place(glm::ceil((center + half) / Pitch())), grid_)};
  // The pool always spans the whole of the axis that does not scroll.
  range.min[1 - ScrollAxis()] = 0;
  // A list that has just shrunk may lie wholly outside the viewport until the scroll view brings it back.
  range.min = glm::min(range.min, grid_);
  return range;
}

void LoopLayoutGrid::BuildPool() {
  const Range range = VisibleRange();
  // Reaches a full span even where fewer lines are visible, so the spare lines get cells too.
  const Place end = glm::max(range.max, range.min + span_);
  const int inner = RunAxis();
  const int outer = 1 - inner;
  size_t slot = 0;
  unsigned shown = 0;
  Place next;
  for (next[outer] = range.min[outer]; next[outer] < end[outer] && shown < totalCount; ++next[outer]) {
    for (next[inner] = range.min[inner]; next[inner] < end[inner]; ++next[inner]) {
      const Place place(next.x < grid_.x ? next.x : next.x - span_.x, next.y < grid_.y ? next.y : next.y - span_.y);
      Assign(slot++, place);
      // Only places with an item count: an empty one in a last, short line must not cost another line its cells.
      if (InGrid(place) && ItemAt(place) < static_cast<int>(totalCount)) ++shown;
    }
  }
  // Surplus cells go from the back, so those that stay keep their slot numbers and are not created
  // again.
  for (; cells_.size() > slot; cells_.pop_back()) cells_.back().rect->GetObject().Destroy();
}

void LoopLayoutGrid::Assign(size_t slot, Place place) {
  const bool isNew = slot == cells_.size();
  if (isNew)
    cells_.push_back({Template::Copy(cellTemplate->GetObject(), &GetObject()).Require<RectTransform>(), place});
  cells_[slot].place = place;
  RectTransform& rect = *cells_[slot].rect;
  const int item = ItemAt(place);
  // Both tests are needed: a place outside the grid can still yield a valid number, as (-1,2)
  // yields 2 in a grid of 3 by 4 from UpperLeft_H.
  const bool hasItem = InGrid(place) && item < static_cast<int>(totalCount);
  rect.SetSize(cellTemplate->Size());
  rect.SetAnchoredPosition(hasItem ? PositionOf(place) : UN_DEFINE_POS);
  if (isNew) rect.GetObject().SetActive(true);
  // Runs before the refresh call, so a new cell is wired by the time it is filled.
  if (isNew && onCreateCellCall) onCreateCellCall(item, rect.GetObject(), static_cast<int>(slot));
  if (hasItem && onRefreshCellCall) onRefreshCellCall(item, rect.GetObject(), static_cast<int>(slot));
}

void LoopLayoutGrid::OnLateFrame() {
  if (laidOut_) Recycle();
}

void LoopLayoutGrid::Recycle() {
  const int axis = ScrollAxis();
  const Vec2 center = ViewCenter();
  // The stored centre is replaced even when the method then returns, so movement is counted from
  // the previous frame.
  const float moved = center[axis] - std::exchange(lastViewCenter_, center)[axis];
  if (moved == 0) return;
  const Range range = VisibleRange();
  for (size_t slot = 0; slot < cells_.size(); ++slot) {
    Place place = cells_[slot].place;
    int& line = place[axis];
    if (moved < 0 && line >= range.max[axis]) {
      line -= span_[axis] * DivideUp(line + 1 - range.max[axis], span_[axis]);
    } else if (moved > 0 && line < range.min[axis]) {
      line += span_[axis] * DivideUp(range.min[axis] - line, span_[axis]);
    }
    // A cell whose new line would fall outside the grid keeps its old place and is tried again on
    // later movement.
    if (place != cells_[slot].place && line >= 0 && line < grid_[axis]) Assign(slot, place);
  }
}

void LoopLayoutGrid::GoToCell(int item, float seconds, Action callback) {
  if (!laidOut_ || item < 0 || item >= static_cast<int>(totalCount)) return;
  Place counted;
  // The reverse of ItemAt: with 3 items to a line, item 4 is second on the second line.
  counted[RunAxis()] = item % grid_[RunAxis()];
  counted[1 - RunAxis()] = item / grid_[RunAxis()];

  const int axis = ScrollAxis();
  const Rect content = Content().Area();
  // How far the view's centre may stray from the content's centre. A content of 1000 in a view of
  // 300 allows 350 either way; one that fits allows none and is not moved.
  const float reach = std::max(0.f, (content.Size() - visualArea->Size())[axis] / 2);
  const float center = content.Center()[axis] + std::clamp(PositionOf(FromCorner(counted))[axis], -reach, reach);
  Vec3 target = GetObject().LocalPosition();
  // Moving the content one way moves the view's centre the other way within it, hence current
  // minus wanted.
  if (reach > 0) target[axis] += ViewCenter()[axis] - center;

  move_.Kill();
  if (seconds > 0) {
    move_ = Motion::MoveLocal(GetObject(), target, seconds).SetEase(Ease::Linear).OnComplete(std::move(callback));
  } else {
    GetObject().SetLocalPosition(target);
    // A jump lays out every cell at once, while a timed move leaves that to Recycle on each late
    // frame.
    Reset();
  }
}

}  // namespace nayvo
