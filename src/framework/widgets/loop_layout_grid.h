#pragma once

#include <functional>
#include <vector>

#include "engine/time/tween.h"
#include "engine/ui/rect_transform.h"

namespace nayvo {

/// Lays a long list out as a grid on a scroll view's content, with only as many cell objects as the viewport can show:
/// those that scroll out on one side come back on the other with another item. Cells are anchored at the centre.
class LoopLayoutGrid : public Component {
 public:
  /// Width grows in columns and scrolls sideways; Height grows in rows.
  enum class Match { Width, Height };
  /// Where item 0 sits; _H runs along a row first and _V along a column.
  enum class Corner {
    UpperLeft_H,
    UpperRight_H,
    LowerLeft_H,
    LowerRight_H,
    UpperLeft_V,
    UpperRight_V,
    LowerLeft_V,
    LowerRight_V,
  };
  using CellCall = std::function<void(int item, Object& cell, int slot)>;

  /// Where cells without an item are parked.
  static inline const Vec2 UN_DEFINE_POS{10000, 10000};

  Vec2 cellSize{100};
  Vec2 spacing{0};
  unsigned totalCount = 0;
  Match match = Match::Width;
  Corner startCorner = Corner::UpperLeft_H;
  /// The viewport; by default the content's parent.
  Handle<RectTransform> visualArea;
  /// Copied, at its current size, for every cell. Templates call it "template".
  Handle<RectTransform> cellTemplate;
  /// For wiring a new cell once. Its item may lie outside the list.
  CellCall onCreateCellCall;
  /// The cell now shows that item.
  CellCall onRefreshCellCall;

  /// Lays the grid out again and refreshes every cell. Call it after changing the count or a setting.
  void Reset();
  /// Centres an item in the viewport as far as the content allows. The callback runs only after a move that took time.
  void GoToCell(int item, float seconds = 0, Action callback = {});

 private:
  /// A column and a row, from the bottom left.
  using Place = glm::ivec2;

  struct Cell {
    Handle<RectTransform> rect;
    Place place;
  };

  /// The places from `min` up to, but not including, `max`.
  struct Range {
    Place min;
    Place max;
  };

  void Load(const Fields& fields) override;
  void OnLateFrame() override;

  RectTransform& Content() const { return GetObject().Require<RectTransform>(); }
  int ScrollAxis() const { return match == Match::Width ? 0 : 1; }
  /// The axis that consecutive items run along.
  int RunAxis() const { return startCorner < Corner::UpperLeft_V ? 0 : 1; }
  Vec2 Pitch() const { return cellSize + spacing; }
  bool InGrid(Place place) const;
  /// Converts, either way, between places and places counted from the start corner.
  Place FromCorner(Place place) const;
  int ItemAt(Place place) const;
  Vec2 PositionOf(Place place) const { return Pitch() * Vec2(place) + pivotOffset_; }
  /// In the content's space.
  Vec2 ViewCenter() const;
  Range VisibleRange() const;

  void Measure();
  void BuildPool();
  void Assign(size_t slot, Place place);
  void Recycle();

  std::vector<Cell> cells_;
  /// The columns and rows of the grid, and of the pool.
  Place grid_{0};
  Place span_{0};
  Vec2 pivotOffset_{0};
  Vec2 lastViewCenter_{0};
  bool laidOut_ = false;
  Tween move_;
};

}  // namespace nayvo
