#pragma once

#include "bake/garments/fabric.h"

/// `ease` is how far a layer stands off the skin. Trousers and skirts have .006 at the waist, so a top is tucked in
/// below that and worn over them from .012; a jacket needs .01 more than what it covers.
namespace nayvo::bake {

struct TopStyle {
  Fabric fabric;
  float hem = 1;
  float ease = .014f;
  float baggy = 0;        ///< More room at the waist.
  float neckline = 1.3f;  ///< Its height at the front, down to 1.19.
  bool vee = false;
  float opening = 0;                        ///< Half the gap down the front of a jacket.
  std::optional<Tint> trim = std::nullopt;  ///< Pipes the neckline and the opening.
};

/// The body of a shirt, jumper, bodice or jacket. Add sleeves or bare arms to it.
void AddTop(Garment& garment, const TopStyle& style);

struct SleeveStyle {
  Fabric fabric;
  float length = .4f;  ///< The elbow is at .225 and the wrist at .43.
  float ease = .01f;
  float puff = 0;  ///< More room at the shoulder.
  float bell = 0;  ///< More room on the forearm.
  std::optional<Tint> cuff = std::nullopt;
  float cuffLength = .035f;
};

/// Both sleeves, and the arms that show beyond them.
void AddSleeves(Garment& garment, const SleeveStyle& style);

/// Both arms, bare from `from` along them. The default is the whole arm, for a top without sleeves.
void AddBareArms(Garment& garment, float from = 0);

/// A cuff, bracelet or stripe on both arms, between two distances from the shoulder.
void AddArmBands(Garment& garment, float from, float to, float ease, Tint tint);

}  // namespace nayvo::bake
