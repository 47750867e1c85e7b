#pragma once

#include "bake/kit/kit.h"

namespace nayvo::bake {

/// How a piece of goods comes to rest. It is modelled upright, facing -z, either way.
enum class Rest { Standing, OnItsBack };

inline constexpr Tint kCherry = 0xf9526b;
inline constexpr Tint kBubblegum = 0xff86bb;
inline constexpr Tint kSky = 0x6cc8ff;
inline constexpr Tint kPlum = 0x5a3054;

/// Writes the glossy model, the body that is thrown, and the icon of the goods with this name in the goods table.
/// Any size will do: all are brought to the same.
void SaveGoods(Output& out, const std::string& name, const std::string& icon, Prop goods, Rest rest);

/// A round plate that faces -z.
inline Shape Disc(float radius, float depth) {
  return Extrude(OvalOutline(Vec2(radius)), depth, std::min(depth * .4f, radius * .3f));
}

/// A ring that faces -z.
inline Shape Hoop(float radius, float thickness) { return Ring(radius, thickness, 24, 6).Along(kForward); }

}  // namespace nayvo::bake
