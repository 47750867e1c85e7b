/*
 * Supplies the foods of the yes/no games through three helpers, one for each reaction, so that a
 * row needs only its name.
 */
#include "data/tables/item_template.h"

namespace nayvo {
namespace {

constexpr char kHead[] = "Bip001/Bip001_Pelvis/Bip001_Spine/Bip001_Spine1/Bip001_Neck/Bip001_Head";

// Leaves the effect and face fields empty, so a treat has only an animation.
ItemTemplate Treat(const char* name) { return {.key = name, .state = true, .ani = "dance"}; }

// state is left at its default of false, which marks the food as bad; Fiery relies on the same.
ItemTemplate Nasty(const char* name) {
  return {.key = name, .effPoint = kHead, .eff = "Zvk120_Vomit", .face = "2", .ani = "vomit"};
}

ItemTemplate Fiery(const char* name) {
  return {.key = name, .effPoint = kHead, .eff = "Zvk120_Pepper", .face = "1", .ani = "pepper"};
}

}  // namespace

std::vector<ItemTemplate> ItemTemplate::MakeRows() {
  return {
      Treat("cake"),   Treat("doughnuts"), Treat("hamburg"), Treat("steak"), Treat("buding"),    Treat("caomei"),
      Treat("ham"),    Treat("jichi"),     Treat("tang"),    Treat("yumi"),  Treat("xkcake"),    Nasty("apple"),
      Nasty("dasuan"), Nasty("lajiao"),    Nasty("mogu"),    Nasty("tudou"), Nasty("yangchong"), Nasty("lemon"),
      Fiery("pepper"), Nasty("banana"),    Nasty("feiyu"),
  };
}

}  // namespace nayvo
