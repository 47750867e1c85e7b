#pragma once

#include <string>
#include <vector>

#include "data/tables/template_table.h"

namespace nayvo {

/// One of her outfits.
struct SkinTemplate : TemplateTable<SkinTemplate> {
  enum Kind {
    kDefault = 0,
    kLocked = 1,
    kLockedToo = 2,
    kGoldOrVideo = 3,
    /// Earned by winning levels, or by a rewarded video.
    kEarned = 4,
    /// Bought with gold, or earned by winning levels.
    kForSale = 5,
  };

  int key = 0;
  /// How the outfit is obtained; one of the kinds above.
  int type = 0;
  bool first = false;
  /// Buying needs a highest unlocked level above this.
  int limit = 0;
  int price = 0;
  /// The part models, joined by ",". The second "_"-separated word of a part names its folder under "Skin/".
  std::string res;
  /// The picture and its silhouette, under "Skin/".
  std::string icon;
  std::string shadow;

  static std::vector<SkinTemplate> MakeRows();
  /// Builds the table again from the current value of `Define::defaultSkinChange`.
  static void Reset() { Build(); }
};

}  // namespace nayvo
