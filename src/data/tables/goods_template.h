#pragma once

#include <string>
#include <vector>

#include "data/tables/template_table.h"

namespace nayvo {

/// A thing to barter with in Trade.
struct GoodsTemplate : TemplateTable<GoodsTemplate> {
  int key = 0;
  /// The model under "Entities/trade/".
  std::string name;
  /// The picture under "UI/Texture/".
  std::string icon;
  int price = 0;
  /// "min,max": the range of the random extra that she adds to the price when she is offered the goods.
  std::string variable;

  static std::vector<GoodsTemplate> MakeRows();
};

}  // namespace nayvo
