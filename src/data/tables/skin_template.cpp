/*
 * Turns a constant list of outfits into the rows of the outfit table, in the same order. When
 * `Define::defaultSkinChange` is set, the build ends by trading the looks of outfits 1001 and
 * 1007, while their keys, kinds and prices stay where they are. The flag is read during the build,
 * so a table that already exists needs `Reset()` to follow it.
 */
#include "data/tables/skin_template.h"

#include <utility>

#include "data/define.h"

namespace nayvo {
namespace {

using enum SkinTemplate::Kind;

struct Outfit {
  int key;
  SkinTemplate::Kind kind;
  bool first;
  int price;
  const char* icon;
  const char* parts;
};

constexpr Outfit kOutfits[] = {
    {1001, kDefault, false, 0, "skin_05", "Role01_hair,Role01_shoes,Role01_short,Role01_Tshirt"},
    {1002, kEarned, true, 0, "skin_11", "Role01_hair_02_03,Role01_skirt,Role01_shoes_03"},
    {1003, kEarned, true, 0, "skin_15", "Role01_hair_06,Role01_shoes_21,Role01_skirt_05"},
    {1004, kEarned, true, 0, "skin_16", "Role01_skirt_06,Role01_shoes_22,Role01_hair_07,Role01_skirt_08"},
    {1005, kForSale, false, 100, "skin_01", "Role01_shoes_11,Role01_skirt_02,Role01_hair_01_02"},
    {1006, kForSale, false, 200, "skin_06", "Role01_hair_05_01,Role01_Tshirt_01,Role01_short_01,Role01_shoes_16"},
    {1007, kForSale, false, 400, "skin_19", "Role01_hair_09,Role01_shoes_24,Role01_short_05,Role01_skirt_09"},
    {1008, kForSale, false, 600, "skin_02", "Role01_hair_05,Role01_Tshirt_03,Role01_short_03,Role01_shoes_16"},
    {1009, kForSale, false, 800, "skin_03", "Role01_hair_03,Role01_shoes_09,Role01_short_02,Role01_Tshirt_02"},
    {1010, kForSale, true, 1000, "skin_17", "Role01_skirt_07,Role01_short_04,Role01_hair_08,Role01_shoes_23"},
    {1011, kForSale, true, 1000, "skin_14", "Role01_shoes_13,Role01_skirt_03,Role01_hair_02_01"},
    {1012, kForSale, false, 1000, "skin_12", "Role01_shoes_06,Role01_lianti_03"},
    {1013, kForSale, true, 1000, "skin_13", "Role01_hair,Role01_skirt_04,Role01_shoes_14"},
    {1014, kForSale, false, 1000, "skin_07", "Role01_hair_01,Role01_shoes_19,Role01_skirt_01"},
    {1015, kForSale, false, 1000, "skin_04", "Role01_Tshirt_04,Role01_shoes_07,Role01_hair_04,Role01_short_01"},
    {1016, kForSale, true, 1000, "skin_18", "Role01_hair_10,Role01_shoes_25,Role01_short_06"},
    {1017, kForSale, false, 1000, "skin_10", "Role01_shoes_04,Role01_lianti_02"},
    {1018, kForSale, false, 1000, "skin_08", "Role01_lianti,Role01_shoes_18"},
    {1019, kForSale, false, 1000, "skin_09", "Role01_lianti_01,Role01_shoes_02"},
};

/// The two outfits that trade looks when she is to start in the other one.
constexpr int kDefaultIndex = 0;
// Position 6 is outfit 1007. Both numbers are positions and not keys, so inserting or moving an
// entry ahead of 1007 means changing this one.
constexpr int kAlternativeIndex = 6;

// The three fields describe one look and have to move together, or an outfit's picture and
// silhouette would no longer match the parts that are worn.
void SwapLooks(SkinTemplate& a, SkinTemplate& b) {
  std::swap(a.res, b.res);
  std::swap(a.icon, b.icon);
  std::swap(a.shadow, b.shadow);
}

}  // namespace

std::vector<SkinTemplate> SkinTemplate::MakeRows() {
  std::vector<SkinTemplate> rows;
  for (const Outfit& outfit : kOutfits) {
    // `limit` is not set and stays 0 for every outfit. The silhouette's name is derived from the
    // picture's: "skin_05" gives "skin_05_1".
    rows.push_back({.key = outfit.key,
                    .type = outfit.kind,
                    .first = outfit.first,
                    .price = outfit.price,
                    .res = outfit.parts,
                    .icon = outfit.icon,
                    .shadow = std::string(outfit.icon) + "_1"});
  }
  if (Define::defaultSkinChange) {
    SwapLooks(rows[kDefaultIndex], rows[kAlternativeIndex]);
    // The trade leaves `first` alone, so it is raised here for 1007, whose entry in the list says
    // false.
    rows[kAlternativeIndex].first = true;
  }
  return rows;
}

}  // namespace nayvo
