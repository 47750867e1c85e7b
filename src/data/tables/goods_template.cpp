/*
 * Supplies the fixed list of barter goods, each with its model name, picture, base price and a
 * text range for the extra.
 */
#include "data/tables/goods_template.h"

namespace nayvo {

// The icon numbers do not follow the keys: 1004 uses icon12, while icon4 belongs to 1013.
std::vector<GoodsTemplate> GoodsTemplate::MakeRows() {
  // Price and range are written separately, so changing one does not move the other. From 1004 on
  // the range runs from 5 below the price to 5 above it, as 20,30 for 25; the first three pair 20
  // with 15,20. Adding the extra to the price brings 1004 to between 45 and 55.
  return {
      {.key = 1001, .name = "Ting01", .icon = "icon1", .price = 20, .variable = "15,20"},
      {.key = 1002, .name = "Ting02", .icon = "icon2", .price = 20, .variable = "15,20"},
      {.key = 1003, .name = "Ting03", .icon = "icon3", .price = 20, .variable = "15,20"},
      {.key = 1004, .name = "Ting04", .icon = "icon12", .price = 25, .variable = "20,30"},
      {.key = 1005, .name = "Ting05", .icon = "icon13", .price = 40, .variable = "35,45"},
      {.key = 1006, .name = "Ting06", .icon = "icon14", .price = 55, .variable = "50,60"},
      {.key = 1007, .name = "Ting07", .icon = "icon15", .price = 52, .variable = "47,57"},
      {.key = 1008, .name = "Ting08", .icon = "icon16", .price = 45, .variable = "40,50"},
      {.key = 1009, .name = "Ting09", .icon = "icon17", .price = 40, .variable = "35,45"},
      {.key = 1010, .name = "Ting10", .icon = "icon18", .price = 42, .variable = "37,47"},
      {.key = 1011, .name = "Ting11", .icon = "icon19", .price = 38, .variable = "33,43"},
      {.key = 1012, .name = "Ting12", .icon = "icon20", .price = 63, .variable = "58,68"},
      {.key = 1013, .name = "headset", .icon = "icon4", .price = 70, .variable = "65,75"},
      {.key = 1014, .name = "phone", .icon = "icon5", .price = 85, .variable = "80,90"},
      {.key = 1015, .name = "toy1", .icon = "icon6", .price = 48, .variable = "43,53"},
      {.key = 1016, .name = "toy2", .icon = "icon7", .price = 43, .variable = "38,48"},
      {.key = 1017, .name = "toy3", .icon = "icon8", .price = 54, .variable = "49,59"},
      {.key = 1018, .name = "toy4", .icon = "icon9", .price = 44, .variable = "39,49"},
      {.key = 1019, .name = "toy5", .icon = "icon10", .price = 53, .variable = "48,58"},
      {.key = 1020, .name = "toy6", .icon = "icon11", .price = 47, .variable = "42,52"},
  };
}

}  // namespace nayvo
