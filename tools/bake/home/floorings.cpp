/*
 * Paints four square floor pictures and saves each one along with an icon of a small sample slab.
 * The pictures are made to repeat without a seam, so whatever crosses one edge has to come back at
 * the opposite edge in the same shade. Boards and Chevrons do this by drawing extra pieces beyond
 * the picture, the two tiled floors by drawing at every grid corner through AtCorners.
 */
#include "bake/home/piece.h"

namespace nayvo::bake {
namespace {

constexpr float kSide = 512;
constexpr Tint kJoint = 0xd39a62;

Picture Boards() {
  constexpr unsigned kShades[] = {0xf2c48f, 0xedba82, 0xf5cb99, 0xefbf89};
  Picture floor(kSide, kSide, kJoint);
  for (int row = 0; row < 8; ++row) {
    for (int board = -1; board < 2; ++board) {
      // Rows are shifted by 0, 96, 192, 32 and so on, always less than one board. Board -1 fills
      // the gap this leaves on the left.
      const Vec2 corner(board * 256 + row * 3 % 8 * 32, row * 64);
      // Boards -1 and 1 get the same shade because they are the two halves of one board cut by the
      // picture's edge. The inset of 1 leaves joints 2 wide.
      floor.Rectangle(corner + 1.f, {254, 62}, kShades[(row * 3 + (board + 2) % 2 * 2 + row / 4) % 4]);
      for (int grain = 0; grain < 3; ++grain) {
        // The offset leaves `board` out, so the grain also matches across the seam.
        const Vec2 from = corner + Vec2(20 + (grain * 53 + row * 29) % 90, 15 + grain * 16);
        floor.Line(from, from + Vec2(110, 0), 2.2f, kJoint.Faded(.2f));
      }
    }
  }
  return floor;
}

/// Calls `draw` at every corner of a square grid, those on the far edges included.
void AtCorners(Picture& floor, int squares, const std::function<void(int parity)>& draw) {
  // Both loops include the far edge, so a figure centred on a corner is completed there. `squares`
  // must be even for parity to agree at opposite edges.
  for (int row = 0; row <= squares; ++row) {
    for (int column = 0; column <= squares; ++column)
      floor.Placed({Vec2(column, row) * kSide / float(squares)}, [&] { draw((row + column) % 2); });
  }
}

Picture CandyTiles() {
  Picture floor(kSide, kSide, 0xfffaf2);
  AtCorners(floor, 4, [&](int parity) {
    floor.Rectangle(Vec2(2), Vec2(124), parity ? 0xb5e6d8 : 0xfff0dc, 10);
    if (!parity) floor.Fill(FlowerOutline(20, 4), Vec2(64), 0xffc9c4).Dot(Vec2(64), 5, kCream);
  });
  return floor;
}

Picture Chevrons() {
  constexpr unsigned kShades[] = {0xf0c69c, 0xf7d9b4, 0xebbb90, 0xf4cfa6};
  Picture floor(kSide, kSide, kJoint);
  for (int column = 0; column < 4; ++column) {
    const float flip = column % 2 ? -1 : 1;
    // Slanted boards need rows beyond both ends: row 13 starts at 555, yet its high corner is at
    // 507, inside the picture.
    for (int row = -3; row < 14; ++row) {
      floor.Placed({{column * 128 + 64, row * kSide / 12}, {flip, 1}}, [&] {
        constexpr char kBoard[] = "M -64 -48 L 64 48 64 90.7 -64 -5.3 Z";
        // Adding 12 keeps the index from going negative at row -3. Twelve rows make one picture
        // height and 12 is a multiple of 4, so the top and bottom shades agree.
        floor.Fill(kBoard, kShades[(row + 12 + column * 3 / 2) % 4]).Stroke(kBoard, 2, 0xdba878);
      });
    }
  }
  return floor;
}

Picture Marble() {
  constexpr Tint kGilt = 0xf2c66b;
  Picture floor(kSide, kSide, 0xfbf1f0);
  AtCorners(floor, 2, [&](int) { floor.Fill("M 0 -128 L 128 0 0 128 -128 0 Z", 0xf9cfdc); });
  for (int i = 0; i < 16; ++i) {
    floor.Placed({Vec2(i % 4, i / 4) * 128.f + 64.f, Vec2(.6f + .4f * Scatter(i)), 360 * Scatter(i + 9)}, [&] {
      floor.Stroke("M -56 -8 Q -24 18 0 0 Q 22 -16 56 10 M 0 0 Q 10 14 8 30", 2, Tint(0xc9a9cf, .3f));
    });
  }
  // The gilt lines come after the veins in order to lie over them. Offset 128 is the middle of a
  // 256 square, between four diamonds.
  AtCorners(floor, 2, [&](int) {
    floor.Stroke("M 0 -128 L 128 0 0 128 -128 0 Z", 5, kGilt)
        .Fill(StarOutline(40, 8, .55f), Vec2(0), kGilt)
        .Dot(Vec2(0), 13, kCream);
    floor.Fill(FlowerOutline(26, 4), Vec2(128), 0xd5c4f5).Dot(Vec2(128), 7, kGilt);
  });
  return floor;
}

void SaveFlooring(Output& out, const std::string& name, const Picture& floor) {
  SavePicture(out, "Entities/Ground/" + name, floor);
  Prop swatch;
  swatch += Box({1.06f, .1f, 1.06f}, .03f).Paint(kWhite);
  // The sample lies .002 above the slab's top at .05, so the two surfaces do not coincide.
  swatch += Panel({1, 1}).Wrap(floor, Vec2(.75f)).Turn({90, 0, 0}).At({0, .052f, 0});
  SavePieceIcon(out, name, swatch, {.yaw = -30, .pitch = 52});
}

const Recipe kFloorings("Entities/Ground", [](Output& out) {
  SaveFlooring(out, "12_ground_1", Boards());
  SaveFlooring(out, "12_ground_2", CandyTiles());
  SaveFlooring(out, "12_ground_3", Chevrons());
  SaveFlooring(out, "12_ground_4", Marble());
});

}  // namespace
}  // namespace nayvo::bake
