/*
 * Paints small square tiles meant to be repeated side by side. Each pattern goes through Tile,
 * which lets it draw in shares of the tile instead of pixels. Bands run from edge to edge and meet
 * themselves in the next tile, while figures are set in from the edges.
 */
#include "bake/kit/patterns.h"

#include "bake/kit/curves.h"

namespace nayvo::bake::pattern {
namespace {

// A figure that reaches no further than .25 from its centre stays inside the tile and clear of the
// other copy.
const Vec2 kStaggered[] = {{.25f, .25f}, {.75f, .75f}};

/// A tile that `draw` paints in coordinates from 0 to 1.
Picture Tile(Tint ground, const std::function<void(Picture&)>& draw, int pixels = 128) {
  Picture tile(pixels, pixels, ground);
  return tile.Placed({.scale = tile.Size()}, [&] { draw(tile); });
}

// Paints one upright and one level band. A faded tint is laid twice where they cross and looks
// deeper there: an opacity of .55 adds up to about .8.
void Cross(Picture& tile, float from, float width, Tint tint) {
  tile.Rectangle({from, 0}, {width, 1}, tint).Rectangle({0, from}, {1, width}, tint);
}

}  // namespace

Picture Stripes(Tint ground, Tint stripe, float share) {
  // Centred: a share of .35 runs from .325 to .675.
  return Tile(ground, [&](Picture& tile) { tile.Rectangle({0, (1 - share) / 2}, {1, share}, stripe); });
}

Picture Bars(Tint ground, Tint bar, float share) {
  return Tile(ground, [&](Picture& tile) { tile.Rectangle({(1 - share) / 2, 0}, {share, 1}, bar); });
}

Picture Motif(Tint ground, Tint figure, Outline outline) {
  return Tile(ground, [&](Picture& tile) {
    for (const Vec2 centre : kStaggered) tile.Fill(outline, centre, figure);
  });
}

Picture Dots(Tint ground, Tint dot, float radius) { return Motif(ground, dot, OvalOutline(Vec2(radius))); }

Picture Daisies(Tint ground, Tint petals, Tint heart) {
  return Tile(ground, [&](Picture& tile) {
    for (const Vec2 centre : kStaggered) tile.Fill(FlowerOutline(.19f), centre, petals).Dot(centre, .06f, heart);
  });
}

Picture Checks(Tint first, Tint second) {
  return Tile(first, [&](Picture& tile) {
    for (const Vec2 centre : kStaggered) tile.Rectangle(centre - .25f, Vec2(.5f), second);
  });
}

Picture Gingham(Tint ground, Tint band) {
  return Tile(ground, [&](Picture& tile) { Cross(tile, .25f, .5f, band.Faded(.55f)); });
}

Picture Plaid(Tint ground, Tint band, Tint thread) {
  return Tile(ground, [&](Picture& tile) {
    Cross(tile, .05f, .36f, band.Faded(.4f));
    Cross(tile, .68f, .045f, thread.Faded(.6f));
  });
}

Picture Argyle(Tint ground, Tint diamond, Tint thread) {
  return Tile(ground, [&](Picture& tile) {
    // The diamond touches the middle of each side, so its tips meet those of the next tile, and
    // the threads carry on from corner to corner.
    tile.Fill("M .5 0 L 1 .5 .5 1 0 .5 Z", diamond).Stroke("M 0 0 L 1 1 M 1 0 L 0 1", .025f, thread);
  });
}

Picture Planks(Tint wood) {
  constexpr int kRows = 4;
  const auto draw = [&](Picture& tile) {
    for (int row = 0; row < kRows; ++row) {
      const Vec2 corner(0, static_cast<float>(row) / kRows);
      tile.Rectangle(corner, {1, 1.f / kRows}, wood.Darker(.1f * Scatter(row)));
      tile.Rectangle(corner, {1, .008f}, wood.Darker(.3f));
      // Shifts the joint from row to row, wrapping at the edge: .1, .48, .86 and .24.
      tile.Rectangle(corner + Vec2(std::fmod(.1f + row * .38f, 1.f), 0), {.008f, 1.f / kRows}, wood.Darker(.3f));
    }
  };
  // Twice the usual pixels, so that the .008 gaps come out about two pixels wide.
  return Tile(wood, draw, 256);
}

}  // namespace nayvo::bake::pattern
