/*
 * Draws three small sprites in pixels, with y down, and saves each as a picture of 64 by 64. The
 * tear and the flame share one outline.
 */
#include "bake/frame/recipe.h"
#include "bake/kit/picture.h"

namespace nayvo::bake {
namespace {

constexpr std::string_view kDrop = "M 32 3 C 40 18 53 29 53 41 C 53 68 11 68 11 41 C 11 29 24 18 32 3 Z";

/// The particles of tears, of a burning mouth and of a queasy one.
const Recipe kReactionSprites("Characters/Sprites", [](Output& out) {
  SavePicture(out, "Characters/Sprites/Tear",
              Picture(64, 64).Fill(kDrop, {0xd8f3ff, {0, 0}, 0x6cc4ff, {0, 64}}).Oval({24, 42}, {4, 7}, kWhite));

  Picture flame(64, 64);
  flame.Fill(kDrop, {0xff5a3c, {0, 0}, 0xff9d2e, {0, 64}});
  // The inner flame is the same drop at .56 of the size. Its tip moves from (32, 3) to about (32,
  // 26.7), so it stays within the outer one.
  SavePicture(out, "Characters/Sprites/Flame",
              flame.Placed({{14, 25}, Vec2(.56f)}, [&] { flame.Fill(kDrop, 0xffe66b); }));

  Picture puff(64, 64);
  const Ink shading(kWhite, {0, 20}, 0xd9d9e6, {0, 60});
  // The dots overlap into one cloud and keep within 4 to 60 across, clear of the picture's edges.
  for (const Vec2 lobe : {Vec2(20, 37), Vec2(44, 37), Vec2(32, 23), Vec2(32, 42)}) puff.Dot(lobe, 16, shading);
  SavePicture(out, "Characters/Sprites/Puff", puff);
});

}  // namespace
}  // namespace nayvo::bake
