#pragma once

#include <vector>

#include "framework/ui/base_view.h"

namespace nayvo {

/// The developer's panel: starts any level, and sets the experiment group, the quality, the time scale and the gold.
class LevelView : public BaseView {
 public:
  /// One cell of the list of levels.
  class Item {
   public:
    static Item Create(Object& cell, int row);
    void Refresh(int row);
    void OpenLevel() const;

   private:
    Handle<Object> cell_;
    /// The row that it shows; row 0 is the first level.
    int id_ = 0;
  };

  void Init(const WindowArgs& args) override;
  void Close() override;

 private:
  void OnCreated() override;
  void BindControls();
  void OnCreanteCell(int row, Object& cell, int slot);
  void OnRefreshCell(int row, int slot) { items_.at(slot).Refresh(row); }

  /// By the grid's slot.
  std::vector<Item> items_;
};

}  // namespace nayvo
