#pragma once

#include <string>
#include <vector>

#include "framework/ui/base_view.h"
#include "framework/widgets/loop_layout_grid.h"

namespace nayvo {

struct PointerData;

/// The decorate screen: the pieces on offer, below a view of the whole room that can be dragged.
/// After a level it is opened with one text, empty or the key of a piece to place, and then begins the next level at
/// once.
class FurnitureView : public BaseView {
 public:
  void Init(const WindowArgs& args) override;
  void Close() override;

  /// Buys a piece with gold where it can, and else for a video.
  void OnClick(const std::string& furnitureId);
  void OnBegin();
  void OnBack();

 private:
  void OnCreated() override;
  void OnDown();
  void OnDrog(const PointerData& pointer);
  void OnUp();
  void OnCreateCell(Object& cell);
  void OnRefresh(int index, Object& cell);
  void RefreshView();
  void PlaceDelivered(const std::string& furnitureId);
  void Equip(const std::string& furnitureId);

  Handle<LoopLayoutGrid> llg_;
  /// The keys that the list shows.
  std::vector<std::string> getData_;
  bool isResultJump_ = false;
  bool isClick_ = false;
  /// While it runs a delivered piece is in the save but not yet in the room, and still in the list. It must not be
  /// sold to the player then, nor left out of the room by going back.
  RoutineHandle delivery_;
};

}  // namespace nayvo
