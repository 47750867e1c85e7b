#pragma once

#include <string>

#include "engine/scene/object.h"
#include "framework/ui/window_arg.h"

/// The small steps that the hub's windows share.
namespace nayvo {

class LoopLayoutGrid;
struct FurnitureTemplate;
struct LevelTemplate;
struct SkinTemplate;

/// The favour that each kind of gift raises.
inline constexpr float kFurnitureFavor = 0.25f;
inline constexpr float kOutfitFavor = 0.5f;
inline constexpr float kDateFavor = 1;

/// The toast for a purchase that gold does not cover.
inline constexpr const char* kNotEnoughGoldText = "1011";

/// These throw an Error that names a row which the table lacks.
const FurnitureTemplate& FurnitureRow(const std::string& key);
const SkinTemplate& OutfitRow(int skinId);
/// Of the level that was loaded last, even when its map has gone.
const LevelTemplate& RunningLevelRow();

/// A result window's argument as a label for the level's report; empty when it is missing.
std::string LabelAt(const WindowArgs& args, size_t index);

void AddGold(int amount);
void AddFavor(float amount);

/// The text of an id, with the number in place of "{0}".
std::string TextWithNumber(const std::string& textId, int number);
/// Names the current level: "DAY 12".
std::string DayLabel();

/// Binds the click of a window's child, and answers the child.
Object& BindClick(const Component& window, std::string_view child, Action onClick);
/// The grid of a shop window, with its cells made smaller on a screen narrower than 9:16.
LoopLayoutGrid& FindShopGrid(const Component& window);

}  // namespace nayvo
