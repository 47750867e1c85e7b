/*
 * Paints four wallpapers and saves each as a picture and as an icon of a small swatch. A paper is
 * painted from back to front: ground, motifs, the panelling below the rail, then the rail itself.
 * That order matters, since motifs run past the rail and the panelling covers what is too much.
 * Spacings across divide the width evenly, so that neighbouring strips match at their edges.
 */
#include "bake/home/piece.h"

namespace nayvo::bake {
namespace {

// One picture is a strip of wall from ceiling to floor, half as wide as it is high.
constexpr float kWidth = 512;
constexpr float kHeight = 1024;
// Measured from the top, as y grows downwards. The wall below this height is panelled.
constexpr float kRail = 750;

/// Draws a motif in staggered rows, running over both edges so that strips join.
void Strew(Picture& paper, Vec2 spacing, const std::function<void(int row)>& draw) {
  for (int row = 0; row * spacing.y < kRail + spacing.y; ++row) {
    // Odd rows start half a spacing to the left. With a spacing of 128, even rows are drawn at 0
    // to 512 and odd ones at -64 to 576, so a motif cut by one edge is completed at the other.
    // This holds only if the spacing divides kWidth.
    for (float x = row % 2 * -spacing.x / 2; x <= kWidth + spacing.x / 2; x += spacing.x)
      paper.Placed({{x, row * spacing.y}}, [&] { draw(row); });
  }
}

void Wainscot(Picture& paper, Tint paint) { paper.Rectangle({0, kRail}, {kWidth, kHeight - kRail}, paint); }

void Rail(Picture& paper) {
  // A shadow that fades out over 14 below the rail. The rail comes second and covers the seam at
  // kRail, reaching 8 to either side.
  paper.Rectangle({0, kRail + 8}, {kWidth, 14},
                  {Tint(0xb98a8a, .35f), {0, kRail + 8}, Tint(0xb98a8a, 0), {0, kRail + 22}});
  paper.Rectangle({0, kRail - 8}, {kWidth, 16}, kWhite);
}

void Panels(Picture& paper, Tint edge, Tint face) {
  // Panels 135 wide every 170.7 leave gaps of 35.7. The margins of 18 and 17.7 add up to the same
  // gap where two strips join.
  for (float x = 18; x < kWidth; x += kWidth / 3) {
    paper.Rectangle({x, kRail + 40}, {135, 164}, edge, 10).Rectangle({x + 4, kRail + 44}, {127, 156}, face, 7);
  }
}

Picture MintStripes() {
  Picture paper(kWidth, kHeight, kMint);
  for (float x = 0; x < kWidth; x += kWidth / 5) {
    paper.Rectangle({x, 0}, {kWidth / 10, kRail}, kWhite.Faded(.22f));
    // A stripe fills the first half of each fifth, so .15 of the width is the middle of the bare
    // half.
    for (float y = 60; y < kRail; y += 102) paper.Fill(FlowerOutline(8, 4), {x + kWidth * .15f, y}, kWhite.Faded(.65f));
  }
  Wainscot(paper, kCream);
  for (float x = 0; x < kWidth; x += kWidth / 10) paper.Rectangle({x, kRail}, {3, kHeight}, Tint(0xd9b9a5, .5f));
  Rail(paper);
  return paper;
}

Picture PeachDaisies() {
  Picture paper(kWidth, kHeight, kPeach);
  Strew(paper, {128, 72}, [&](int row) {
    if (row % 2) {
      paper.Oval({-6, 0}, {7, 4}, 0xb5dcae).Oval({6, -4}, {7, 4}, 0xb5dcae);
    } else {
      paper.Fill(FlowerOutline(20, 6), {0, 0}, 0xfff6f0).Dot({0, 0}, 6, 0xffd66b);
    }
  });
  Wainscot(paper, 0xfffaf4);
  Panels(paper, 0xeed5c8, 0xfff3e8);
  Rail(paper);
  return paper;
}

Picture Daydream() {
  Picture paper(kWidth, kHeight);
  paper.Wash({0xa9d3fa, {0, 0}, 0xe2ecff, {0, kRail}});
  Strew(paper, {256, 120}, [&](int) {
    paper.Dot({-24, 4}, 16, kWhite)
        .Dot({0, -7}, 24, kWhite)
        .Dot({26, 3}, 17, kWhite)
        .Rectangle({-24, 4}, {50, 16}, kWhite);
    // The star is half a spacing from the cloud, midway to the next one.
    paper.Fill(StarOutline(12), {128, 0}, 0xfff0a8).Dot({78, 44}, 3, kWhite).Dot({-70, -40}, 3, kWhite);
  });
  Wainscot(paper, 0xffd0de);
  // Painted from the bottom row up, so that each row overlaps the one below like scales. The
  // coloured dot is smaller and 3 higher than the cream one, which leaves a cream rim of 4 at the
  // bottom.
  for (int row = 7; row >= 0; --row) {
    for (float x = row % 2 * -32; x <= kWidth + 32; x += 64) {
      paper.Dot({x, kRail + 30 + row * 34}, 33, kCream)
          .Dot({x, kRail + 27 + row * 34}, 32, row % 2 ? 0xffd0de : 0xffdfe8);
    }
  }
  Rail(paper);
  return paper;
}

Picture RoseTrellis() {
  constexpr Tint kGilt = 0xf7cf7a;
  Picture paper(kWidth, kHeight, 0xffe0ea);
  Strew(paper, {kWidth / 3, 110}, [&](int) {
    // The curve spans one row up and one down, and swings out by 85.3, half of the spacing.
    // Staggered rows therefore meet end to end in a lattice, and these numbers have to change with
    // the spacing.
    paper.Stroke("M 0 -110 C 0 -55 85.3 -55 85.3 0 C 85.3 55 0 55 0 110", 3.5f, kGilt).Dot({85.3f, 0}, 6, kCream);
    paper.Oval({-19, 12}, {14, 7}, 0x9fd6ac)
        .Oval({19, 12}, {14, 7}, 0x9fd6ac)
        .Fill(FlowerOutline(22, 6), {0, 0}, 0xff9fbf);
    paper.Fill(FlowerOutline(13, 5), {0, 0}, 0xffc2d4).Dot({0, 0}, 5, 0xff7fa8);
  });
  paper.Rectangle({0, 0}, {kWidth, 60}, kCream);
  for (float x = 0; x <= kWidth; x += 64)
    paper.Dot({x, 58}, 32, kGilt).Dot({x, 54}, 32, kCream).Fill(HeartOutline(16), {x, 62}, kGilt);
  Wainscot(paper, 0xfffaf6);
  Panels(paper, kGilt, 0xf3e9ff);
  // The middle of each panel: 18 + 135 / 2 across and 40 + 164 / 2 below the rail.
  for (float x = 85.5f; x < kWidth; x += kWidth / 3) paper.Fill(StarOutline(22, 4, .4f), {x, kRail + 122}, kGilt);
  Rail(paper);
  return paper;
}

void SaveWallpaper(Output& out, const std::string& name, const Picture& paper) {
  SavePicture(out, "Entities/Wall/" + name, paper);
  Prop swatch;
  swatch += Box({1.08f, 1.28f, .08f}, .03f).Paint(kWhite);
  // The projected picture keeps its 1:2 shape at 1.05 by 2.1. Centred at .44, it puts its lower
  // part on the swatch, with the rail just below the middle, so the icon shows both paper and
  // panelling.
  swatch += Pane(RoundedOutline({1, 1.2f}, .02f), {1, 1.2f}, paper, .7f)
                .Project(paper, {0, .44f, 0}, kRight * 1.05f, kUp * 2.1f)
                .At({0, 0, -.04f});
  SavePieceIcon(out, name, swatch, {.yaw = -22, .pitch = 8});
}

const Recipe kWallpapers("Entities/Wall", [](Output& out) {
  SaveWallpaper(out, "13_wall_1", MintStripes());
  SaveWallpaper(out, "13_wall_2", PeachDaisies());
  SaveWallpaper(out, "13_wall_3", Daydream());
  SaveWallpaper(out, "13_wall_4", RoseTrellis());
});

}  // namespace
}  // namespace nayvo::bake
