#pragma once

#include <string>
#include <vector>

#include "data/tables/template_table.h"

namespace nayvo {

/// One of the 56 levels, which then repeat. `Define::addNew6Play` chooses between two plans.
struct LevelTemplate : TemplateTable<LevelTemplate> {
  /// Template id ":" stage; every level has only stage 1.
  std::string key;
  /// The mini-game, an index into `Define::mapName`.
  int type = 0;
  /// The spot in the home room that she walks to before the level.
  std::string target;
  /// Guess and Place: the two foods, joined by ",".
  std::string items;
  /// Place: the text id of her line once she has hidden her choice.
  std::string finishTalk;
  /// The mini-game's own setting: an opponent, a model, a mime or the father's waiting times.
  std::string param;
  /// Whether the level shows its tutorial hints.
  bool teaching = false;
  /// What a win pays: outfit id "," percent reached. Outfit 0 stands for any outfit not yet owned.
  std::string skin;
  /// What a win delivers: empty for nothing, "1" for the next furniture offer, or a furniture key.
  std::string furniture;
  /// The dialogue node where the date that a win unlocks starts, or 0.
  int date = 0;
  /// The invitation's cut-scenes (begin, yes, no), joined by ";".
  std::string plot;
  /// The text ids of the invitation's answers: accept ";" decline.
  std::string plotSelect;

  static std::vector<LevelTemplate> MakeRows();
  /// Builds the table again from the current content flag.
  static void Reset() { Build(); }
};

}  // namespace nayvo
