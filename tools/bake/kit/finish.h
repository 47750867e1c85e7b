#pragma once

namespace nayvo::bake {

/// How a surface takes the light. Any number of finishes cost one draw, as long as they agree on the switches.
struct Finish {
  float gloss = .05f;
  float rim = .1f;
  float glow = 0;     ///< 1 shows the plain colour, unlit.
  float receive = 1;  ///< How much cast shadows darken it.
  float opacity = 1;
  bool seeThrough = false;  ///< Blended by `opacity` and the picture's alpha.
  bool castsShadow = true;
  bool occluded = true;  ///< Darkened by `BakeOcclusion`.
  bool twoSided = false;
  int slot = 0;  ///< Shapes in different slots get materials of their own, for the game to change one by one.

  bool operator==(const Finish&) const = default;
};

inline constexpr Finish kMatte{};
inline constexpr Finish kSatin{.gloss = .2f};
inline constexpr Finish kGlossy{.gloss = .6f};
inline constexpr Finish kWallPaint{.gloss = 0, .rim = 0, .glow = .42f, .castsShadow = false};
inline constexpr Finish kGlowing{.gloss = 0, .rim = 0, .glow = 1, .castsShadow = false, .occluded = false};
inline constexpr Finish kGlass{
    .gloss = .8f, .rim = .3f, .opacity = .4f, .seeThrough = true, .castsShadow = false, .occluded = false};
/// A picture with clear parts, laid just above another surface.
inline constexpr Finish kDecal{.seeThrough = true, .castsShadow = false, .occluded = false};

}  // namespace nayvo::bake
