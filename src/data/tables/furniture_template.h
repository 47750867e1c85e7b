#pragma once

#include <string>
#include <vector>

#include "data/tables/template_table.h"

namespace nayvo {

/// One piece for the home room. Table order is the order in which pieces are offered.
struct FurnitureTemplate : TemplateTable<FurnitureTemplate> {
  enum Kind {
    kStarting = 0,
    /// Bought with gold, or by a rewarded video while gold is short.
    kGoldOrVideo = 2,
    kGoldOnly = 3,
  };

  /// `group` ":" `level`.
  std::string key;
  /// The spot in the room, 1 to 13.
  int group = 0;
  /// A group's pieces are obtained in the order of their levels.
  int level = 0;
  /// The model under "Entities/Furniture/"; for the floor and the wall, a texture.
  std::string res;
  /// The picture under "furniture/".
  std::string icon;
  std::string replace;
  /// How the piece is obtained; one of the kinds above.
  int type = 0;
  /// A level's reward prefers pieces of higher priority.
  int priority = 0;
  int price = 0;
  /// Buying needs a highest unlocked level above this.
  int limit = 0;
  /// "x,y,z": where the home camera goes to show the piece.
  std::string camera;
  std::string position;

  static std::vector<FurnitureTemplate> MakeRows();
};

}  // namespace nayvo
