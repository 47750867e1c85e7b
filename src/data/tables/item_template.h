#pragma once

#include <string>
#include <vector>

#include "data/tables/template_table.h"

namespace nayvo {

/// A food of the yes/no games. Its model is "Entities/Eat/" followed by the key.
struct ItemTemplate : TemplateTable<ItemTemplate> {
  std::string key;
  /// True for a treat, false for a food that makes the eater react badly.
  bool state = false;
  /// The bone that the reaction effect attaches to, and that effect.
  std::string effPoint;
  std::string eff;
  std::string face;
  /// The eater's reaction.
  std::string ani;

  static std::vector<ItemTemplate> MakeRows();
};

}  // namespace nayvo
