#pragma once

#include "bake/animation/poses.h"
#include "bake/frame/recipe.h"
#include "bake/garments/bottoms.h"
#include "bake/garments/hair.h"
#include "bake/garments/headwear.h"
#include "bake/garments/shoes.h"
#include "bake/garments/tops.h"
#include "bake/garments/trimmings.h"
#include "bake/kit/extrude.h"
#include "bake/kit/patterns.h"
#include "bake/kit/primitives.h"
#include "bake/kit/sweep.h"

/// All that the file of one outfit needs.
namespace nayvo::bake {

/// One of the parts that the outfit table lists, such as "Role01_hair_09".
struct OutfitPart {
  std::string name;
  Garment garment;
  /// Another outfit's recipe writes this part; here it only appears in the icon.
  bool borrowed = false;
};

/// A part that is only a pair of shoes.
Garment Shoes(const ShoeStyle& style);

/// Writes the parts as "Skin/<folder>/<name>", the sprites "<icon>" and "<icon>_1" under "UI/Texture/Skin/" of her in
/// `pose`, and the template "Outfits/<icon>", which wears it all for `bake show`.
void SaveOutfit(Output& out, const std::string& icon, const std::vector<OutfitPart>& parts, const Pose& pose);

}  // namespace nayvo::bake
