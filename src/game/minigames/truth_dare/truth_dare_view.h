#pragma once

#include "game/minigames/trees/dialog_hud.h"

namespace nayvo {

/// The HUD of TruthDare: the lines, the two mode buttons and a column of choices.
class TruthDareView : public DialogHud {
 public:
  using OnPick = std::function<void(int)>;

  static inline Handle<TruthDareView> Instance;

  /// Offers truth (0) and dare (1).
  void CreatMode(OnPick onSelectMode);
  /// Adds a choice. A click on it removes them all, and then reports `index`.
  void CreatSelect(int index, const std::string& textKey, OnPick onSelect);
  void ClearSelect();

 private:
  void Load(const Fields& fields) override;
  void OnCreated() override;
  void OnFirstFrame() override;
  void OnMode(int mode);

  Handle<Object> RootModeSelect;
  Handle<Object> Btn_ModeTruth;
  Handle<Object> Btn_ModeDare;
  /// The hidden button that choices are copied from.
  Handle<Object> Obj_SelectBtn;
  std::vector<Handle<Object>> List_Select;
  OnPick onModeEvent;
};

}  // namespace nayvo
