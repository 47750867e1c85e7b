#pragma once

#include <string>
#include <vector>

#include "data/tables/template_table.h"

namespace nayvo {

/// How she barters. Her advantage is what she thinks she received minus what she gave.
struct TradeAITemplate : TemplateTable<TradeAITemplate> {
  int key = 0;
  /// The ids of the goods that she prizes, joined by ",".
  std::string lovegoods;
  /// What she adds to the value of those goods.
  int loveaddvalue = 0;
  /// Up to this advantage she keeps asking for more.
  int add = 0;
  /// From this advantage she agrees when asked to close the deal.
  int passivetrade = 0;
  /// From this advantage she may close the deal herself.
  int activetrade = 0;

  static std::vector<TradeAITemplate> MakeRows();
};

}  // namespace nayvo
