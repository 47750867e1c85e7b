#pragma once

#include "data/tables/item_template.h"
#include "engine/time/tween.h"
#include "framework/role/role.h"
#include "game/minigames/common/level_tools.h"
#include "game/minigames/yes_no/yes_no_model.h"

namespace nayvo {

/// What the two food games share: her, the table with its board, plate and screen, and the round's foods.
class YesNoGame : public MapBase {
 public:
  using STA = YesNoModel::STA;

  /// Starts a round, counted from 1.
  virtual void ShowItems(int round) = 0;
  void Clear() override;

  /// Her secret decision of this round.
  bool NpcSelectYes() const { return npcSelectYes; }

 protected:
  /// Local x in the food container: out of sight, and where a refused food slides to.
  static constexpr float kWings = 5;
  static constexpr float kFoodAside = 3;

  struct Food {
    Handle<Object> object;
    const ItemTemplate* row;
    Tween slide;
  };

  void OnCreated() override;
  /// Slides the row's foods in from the two sides.
  std::vector<Food> BringFoods();
  void RaiseBoard();
  void LowerBoard();
  /// Plays the eater's reaction to the food on the plate when it is a nasty one.
  void ReactToNasty(Role& eater) const;
  /// Shows the face for an outcome, and two seconds later has the HUD count the round.
  void ShowOutcome(int outcome, Vec3 position);
  /// Clears the table.
  void Reset();

  YesNoModel model;
  Handle<Role> girl;
  Handle<Object> itemCon;
  Handle<Object> baffle;
  Handle<Object> targetPoint;

  const LevelTemplate* currLevelTemplete = nullptr;
  /// The food that is held or on the plate, and its row.
  Handle<Object> _curTrs;
  const ItemTemplate* currItemTemplete = nullptr;
  bool npcSelectYes = false;

 private:
  Handle<Animator> board_;
};

}  // namespace nayvo
