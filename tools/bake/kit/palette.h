/*
 * Keeps colours as floats from 0 to 1 and derives faded, lighter and darker ones from them. Tints
 * are plain values: deriving one returns a new Tint and leaves the old as it was.
 */
#pragma once

#include "engine/core/math.h"

namespace nayvo::bake {

/// A colour, written as `0xff8a84`, with an opacity that only pictures use.
struct Tint {
  // Left implicit so that a bare hex number can stand wherever a Tint is expected. 0xff8a84
  // becomes 1, .54 and .52.
  constexpr Tint(unsigned hex, float opacity = 1)
      : red((hex >> 16 & 255) / 255.f), green((hex >> 8 & 255) / 255.f), blue((hex & 255) / 255.f), alpha(opacity) {}
  Tint(Vec3 rgb, float opacity = 1) : red(rgb.x), green(rgb.y), blue(rgb.z), alpha(opacity) {}

  Vec3 Rgb() const { return {red, green, blue}; }
  Tint Faded(float opacity) const { return {Rgb(), opacity}; }
  // A share of 0 keeps this colour and 1 gives the other. The opacity stays this one's, whatever
  // the other's is.
  Tint Mixed(Tint other, float share) const { return {glm::mix(Rgb(), other.Rgb(), share), alpha}; }
  Tint Lighter(float share) const { return Mixed(0xffffff, share); }
  /// Deepens towards a saturated plum shade, since the look has no black or grey shadows.
  Tint Darker(float share) const { return Mixed(Rgb() * Rgb() * Vec3(.5f, .42f, .52f), share); }

  float red, green, blue, alpha;
};

inline constexpr Tint kWhite = 0xffffff;
inline constexpr Tint kChina = 0xf3f1f6;
inline constexpr Tint kCream = 0xfff6ea;
inline constexpr Tint kMint = 0xaee3d6;
inline constexpr Tint kPeach = 0xffd3c4;
inline constexpr Tint kFloorboard = 0xf2c48f;
inline constexpr Tint kWood = 0xedb67c;
inline constexpr Tint kPeriwinkle = 0x8f9df0;
inline constexpr Tint kRose = 0xff9fa8;
inline constexpr Tint kLeaf = 0x4db56a;
inline constexpr Tint kCoral = 0xff8a84;
inline constexpr Tint kDenim = 0x6a9fe2;
inline constexpr Tint kTeal = 0x35bfae;
inline constexpr Tint kLilac = 0xb595ec;
inline constexpr Tint kMustard = 0xf5ad3a;
inline constexpr Tint kNavy = 0x4a5e98;
inline constexpr Tint kGold = 0xffcf4a;
inline constexpr Tint kInk = 0x3a1e22;

}  // namespace nayvo::bake
