#pragma once

#include "bake/rig/garment.h"

/// Hair and hats are made in head space: the centre of the head at the origin, facing +z. The scalp is .15 from it.
namespace nayvo::bake {

struct HairColour {
  Tint base, highlight;
};

inline constexpr HairColour kChestnut{0x94482a, 0xe39555};
inline constexpr HairColour kDarkBrown{0x4d3438, 0x8c6462};
inline constexpr HairColour kSilver{0xcfcbd4, 0xffffff};

/// The place `lift` above the scalp, `around` degrees from the front towards the right and `up` degrees above the ears.
Vec3 Scalp(float around, float up, float lift);

/// Adds any shape that is given in head space.
void AddToHead(Garment& garment, Shape shape, Region region = Region::Head);
void AddPairToHead(Garment& garment, const Shape& shape);

struct LockStyle {
  float width = .04f;  ///< Half its width at the widest.
  float flatness = .48f;
  float root = .45f;  ///< Its width at the root, as a share of the widest.
  float peak = .45f;  ///< How far along it is widest.
  Region region = Region::Hair;
  /// Which way its flat side faces. By default, away from the head.
  std::optional<Vec3> facing = std::nullopt;
  bool tight = false;  ///< Lies on the skull even where that curves under, instead of hanging.
};

/// Builds a hair style, lock by lock.
class Hairdresser {
 public:
  Hairdresser(Garment& garment, HairColour colour) : garment_(garment), colour_(colour) {}

  /// The dark layer that hides the scalp, from the height `hairline` at the brow to `nape` behind.
  void Cap(float hairline, float nape);
  /// One pointed lock along the curve through `path`.
  void Lock(const std::vector<Vec3>& path, const LockStyle& style = {});
  /// One lock, combed tight over the scalp from `root` to `tie`.
  void Comb(Vec3 root, Vec3 tie);
  /// Such locks from all around the hairline.
  void Gather(Vec3 tie);
  /// A round bunch of locks along `path`, for a ponytail or a pigtail.
  void Bunch(const std::vector<Vec3>& path, float radius, Region region);
  void Bun(Vec3 centre, float radius);

 private:
  Garment& garment_;
  HairColour colour_;
  int locks_ = 0;
};

}  // namespace nayvo::bake
