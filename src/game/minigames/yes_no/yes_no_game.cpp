/*
 * Provides the steps from which a food game builds its rounds. BringFoods reads currLevelTemplete
 * and ReactToNasty reads currItemTemplete, so each must be set beforehand. ShowOutcome passes the
 * round on to the HUD by a broadcast, and Reset empties the table.
 */
#include "game/minigames/yes_no/yes_no_game.h"

#include "engine/core/text.h"
#include "engine/scene/motion.h"
#include "framework/common.h"
#include "framework/resource_manager.h"
#include "framework/util.h"

namespace nayvo {
namespace {

/// Local x of a saucer in the food container.
constexpr float kSaucer = 0.5f;
constexpr float kEmojiTime = 6;
constexpr float kCountDelay = 2;

}  // namespace

void YesNoGame::OnCreated() {
  MapBase::OnCreated();
  const Object& map = GetObject();
  girl = map.Require<Role>("Role");
  board_ = map.Require<Animator>("table/Ting01_bg01/Ting01_bg02");
  itemCon = map.Child("itemCon");
  baffle = map.Child("Baffle");
  targetPoint = map.Child("targetPoint");
}

void YesNoGame::Clear() {
  // With 0 the model tosses a coin for her next decision instead of leaning on an earlier answer.
  model.param_a = 0;
  girl->SetState(Role::STATE::IDLE);
  Util::RemoveAllChildren(*itemCon);
}

std::vector<YesNoGame::Food> YesNoGame::BringFoods() {
  std::vector<Food> foods;
  for (const std::string& name : Split(currLevelTemplete->items, ",")) {
    // The first food slides from -5 to -0.5, and a later one from 5 to 0.5.
    const float side = foods.empty() ? -1 : 1;
    Object& food = Instantiate("Entities/Eat/" + name, itemCon);
    food.name = name;
    food.SetLocalPosition({side * kWings, 0, 0});
    foods.push_back({food, ItemTemplate::Tem(name), Motion::MoveLocal(food, Motion::Axis::X, side * kSaucer, 1)});
  }
  return foods;
}

void YesNoGame::RaiseBoard() {
  Common::PlaySoundEffect("SFX:platet");
  board_->Play("shang");
}

void YesNoGame::LowerBoard() { board_->Play("xia"); }

// Does not check the food itself: the caller decides that it is nasty.
void YesNoGame::ReactToNasty(Role& eater) const {
  eater.PlayConfigAni(currItemTemplete->ani, currItemTemplete->eff, currItemTemplete->effPoint);
}

void YesNoGame::ShowOutcome(int outcome, Vec3 position) {
  const std::string path = fmt::format("Particles/Prefabs/Zvk120_3_Emoji{}", outcome);
  Object& emoji = ResourceManager::PlayEffect(path, position, Vec3(1), kEmojiTime, true);
  emoji.SetLocalEuler({-90, 0, 0});
  if (auto* animator = emoji.Get<Animator>()) animator->SetEnabled(false);
  // The HUD answers this message by pulsing its gauge and then counting the round, so without it
  // no next round would start. The face lasts 6 seconds and is still there by then.
  After(kCountDelay, [] { Broadcast(Msg::Show_Evil_Eff); });
}

void YesNoGame::Reset() {
  // The current food may hang elsewhere, so it goes back into the container first and is removed
  // with the rest.
  if (_curTrs) _curTrs->SetParent(itemCon);
  Util::RemoveAllChildren(*itemCon);
  Motion::MoveLocal(*baffle, Motion::Axis::X, 0, 0.5f);
}

}  // namespace nayvo
