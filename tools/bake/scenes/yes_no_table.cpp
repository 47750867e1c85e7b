// The high table of the two food games. She stands at the origin, and the table reaches from her towards -z.

#include "bake/home/trinkets.h"

namespace nayvo::bake {
namespace {

// Builds two models, the dressed table and a small folding screen, and one recipe at the end saves
// both. They share one set of coordinates, so they line up when placed at the same origin. Plates,
// cups and the like are built with their foot at y = 0 and then put at the height of the table
// top, while the cloth and cutlery are added in place. What has to move or be switched on and off
// gets a named child node.
constexpr float kTop = .92f;
constexpr float kRadius = .6f;
constexpr float kBoardHeight = .3f;
const Vec3 kCentre(0, 0, -.79f);
const Vec3 kPlate(0, kTop, -.47f);

constexpr Tint kYes = 0x5fd35a;
constexpr Tint kNo = 0xff6f7d;

// The flat top and the pleated skirt share the point at radius kRadius and height kTop - .02. The
// pleats only begin at kTop - .03, so that joint stays a true circle and no gap opens. The third
// piece is the wooden foot, which ends under the cloth.
void AddCloth(Prop& table) {
  const auto pleated = [](Vec3 p) {
    // Moves the cloth in and out by up to 2.2 percent in eighteen folds, about .013 at the hem.
    // The angle is measured round the origin, so Warp has to come before At moves the skirt away.
    const float swell = 1 + .022f * std::sin(std::atan2(p.x, p.z) * 18) * Ramp(kTop - .03f, kTop - .3f, p.y);
    return Vec3(p.x * swell, p.y, p.z * swell);
  };
  const Picture gingham = pattern::Gingham(kCream, 0x7fd4c4);
  // The cross product below is as long as this and square to it, so the checks stay square and lie
  // at 45 degrees.
  const Vec3 diagonal(.085f, 0, .085f);
  table += Lathe({{kRadius, kTop - .02f}, {kRadius - .006f, kTop - .005f}, {kRadius - .02f, kTop}, {0, kTop}}, 48, 0)
               .Project(gingham, Vec3(0), diagonal, glm::cross(diagonal, kUp))
               .At(kCentre)
               .With({.gloss = 0, .rim = 0, .glow = .25f, .occluded = false});
  table += Lathe({{kRadius + .01f, kTop - .36f}, {kRadius + .005f, kTop - .2f}, {kRadius, kTop - .02f}}, 108, 0)
               .Warp(pleated)
               .Wrap(gingham, {30, 3})
               .At(kCentre);
  table += Lathe({{.32f, 0}, {.3f, .04f}, {.07f, .08f}, {.05f, kTop - .1f}}, 20).At(kCentre).Paint(kWood);
}

/// A soft shadow on the cloth, which is too plain a surface to hold baked occlusion.
Shape Shadow(Vec3 at, Vec2 size) {
  Picture shade(64, 64);
  shade.Glow({32, 32}, {32, 32}, Tint(0x3f6b78, .75f));
  return Panel(size).Wrap(shade).Turn({90, 0, 0}).At(at + Vec3(0, .001f, 0)).With(kDecal);
}

// The profile is in units of the radius, and runs from the foot over the lip to the middle.
// PaintBy follows Scale, so `well` gets real sizes and multiplies by the radius itself: for .135,
// its band of colour is centred at .089.
Prop Plate(float radius, Tint rim) {
  const auto well = [=](Vec3 p) {
    return kChina.Mixed(0xcfc6dd, Bump(.66f * radius, .1f * radius, glm::length(Vec2(p.x, p.z))));
  };
  Prop plate;
  plate += Shadow(Vec3(0, 0, -.008f), Vec2(radius * 2.7f));
  plate += Lathe({{.6f, 0}, {1, .1f}, {.97f, .125f}, {.76f, .1f}, {.66f, .05f}, {.55f, .03f}, {0, .03f}}, 36, 0)
               .Scale(radius)
               .PaintBy(well)
               .With({.gloss = .3f, .occluded = false});
  plate += Ring(radius * .985f, .0038f, 36, 6).At({0, radius * .12f, 0}).Paint(rim).With(kGlossy);
  return plate;
}

// Each piece is drawn upright with its length along y, and `lay` then tips it flat. An offset such
// as .026 therefore slides the fork's head along its handle and doesn't lift it.
void AddCutlery(Prop& table) {
  const auto lay = [&](Shape shape, float x) {
    table += shape.Turn({90, 0, 0}).At(kPlate + Vec3(x, .006f, 0)).Paint(kGold).With(kGlossy);
  };
  const Shape handle = Extrude(PathOutline("M -4 20 L -9 -75 Q 0 -92 9 -75 L 4 20 Z", .001f), .007f, .003f);
  lay(handle, -.175f);
  lay(Extrude(RoundedOutline({.038f, .024f}, .01f), .007f, .003f).At({0, .026f, 0}), -.175f);
  for (const float x : {-.015f, 0.f, .015f}) lay(Rod({{x, .03f, 0}, {x, .072f, 0}}, .004f), -.175f);
  lay(handle, .175f);
  lay(Ball({.022f, .033f, .006f}).At({0, .044f, 0}), .175f);
}

void AddDial(Prop& dial) {
  Picture face(256, 256, kCream);
  face.Fill("M 124 176 L 8 176 L 8 0 L 124 0 Z", kNo).Fill("M 132 176 L 248 176 L 248 0 L 132 0 Z", kYes);
  face.Stroke("M 48 78 L 92 122 M 92 78 L 48 122", 17, kWhite).Stroke("M 162 102 L 180 122 L 212 78", 17, kWhite);
  face.Fill(HeartOutline(40), {128, 218}, kRose);
  dial += Extrude(OvalOutline(Vec2(.105f), 36), .016f)
              .Project(face, Vec3(0), kRight * .21f, kUp * .21f)
              .With({.glow = .5f});
  dial += Ring(.108f, .011f, 36).Along(kForward).At({0, 0, -.005f}).Paint(kGold).With(kGlossy);
  // The needle turns about this origin. With 256 pixels over .21, .04 below the middle is about 49
  // pixels, so the pivot is near row 177, where the red and green fields end. The tip is .088
  // above the middle, inside the dial's .105.
  Prop& needle = dial.Child("zhen", {0, -.04f, -.016f});
  needle += Extrude(PathOutline("M -11 0 L 0 128 L 11 0 Z", .001f), .007f, .003f).Paint(0x5a3054).With(kSatin);
  needle += Ball({.017f, .017f, .01f}, 12).Paint(kGold).With(kGlossy);
}

/// It rises out of a slot in the table, and rests inside.
void AddBoard(Prop& slot) {
  slot += Box({.45f, .008f, .05f}, .004f).Paint(kGold).With(kGlossy);
  Picture front(384, 256, 0xc3a6ff);
  for (int i = 0; i < 24; ++i)
    front.Fill(StarOutline(9), {32 + i % 6 * 64.f + (i / 6 % 2 ? 16 : -16), 32 + i / 6 * 64.f}, kWhite.Faded(.45f));
  front.Dot({192, 118}, 78, kCream).Text("?", {192, 116}, 130, 0x8f6cee);
  const Outline arch = PathOutline("M -21 0 L -21 23 Q -21 30 -12 30 L 12 30 Q 21 30 21 23 L 21 0 Z", .01f);
  // At rest the top of the board is .005 below the slot and its foot is at .615, hidden by the
  // cloth, which hangs to .56. The arch is drawn .3 high, so its path and kBoardHeight have to
  // change together.
  Prop& board = slot.Child("Ting01_bg02", {0, -kBoardHeight - .005f, 0});
  board += Extrude(arch, .02f, .008f).Paint(kCream).With({.gloss = .2f, .occluded = false});
  board += Extrude(arch, .024f, .003f)
               .Scale({.93f, .95f, 1})
               .Project(front, {0, .14f, 0}, kRight * .42f, kUp * .28f)
               .With({.glow = .3f, .occluded = false});
  AddDial(board.Child("Dummy001", {0, .175f, -.018f}).Child("dipan"));
  // This has to follow AddDial, whose finishes leave occlusion on. Shading baked while the board
  // is down inside the table would stay on it after it rises.
  board.EachShape([](Shape& shape) { shape.finish.occluded = false; });
}

Prop Teacup(Tint glaze) {
  Prop cup = Plate(.07f, glaze);
  cup += Lathe({{.02f, .002f}, {.04f, .02f}, {.046f, .062f}, {.041f, .062f}, {.038f, .045f}}, 20)
             .Paint(glaze)
             .With(kGlossy);
  cup += Cylinder(.04f, .004f).At({0, .047f, 0}).Paint(0xb9713f).With(kGlossy);
  cup += Ring(.016f, .005f, 14).Along(kForward).At({.052f, .036f, 0}).Paint(glaze).With(kGlossy);
  return cup;
}

Shape Doily(float radius) {
  constexpr int kScallops = 20;
  Picture lace(256, 256, kWhite.Faded(0));
  lace.Dot(Vec2(128), 110, kWhite).Dot(Vec2(128), 92, kRose.Lighter(.5f)).Dot(Vec2(128), 88, kWhite);
  for (int i = 0; i < kScallops; ++i) {
    lace.Placed({Vec2(128), Vec2(1), 360.f * i / kScallops},
                [&] { lace.Dot({108, 0}, 18, kWhite).Dot({108, 0}, 5, kRose.Lighter(.3f)); });
  }
  return Panel(Vec2(radius * 2)).Wrap(lace).Turn({90, 0, 0}).With(kDecal);
}

Prop Macarons() {
  Prop plate = Plate(.105f, kRose);
  for (int i = 0; i < 6; ++i) {
    const Vec3 at = i < 5 ? AngleAxis(72.f * i, kUp) * Vec3(.052f, .02f, 0) : Vec3(0, .048f, 0);
    for (const float half : {-.008f, .008f})
      plate += Ball({.03f, .011f, .03f}, 10).At(at + kUp * half).Paint(Candy(i).Lighter(.2f)).With(kSatin);
    plate += Ring(.025f, .004f, 10, 4).At(at).Paint(kCream);
  }
  return plate;
}

/// It dresses the near side of the table, which only the view from above shows.
void AddTeaSet(Prop& set) {
  Prop pot;
  pot += Shadow(Vec3(0), Vec2(.28f));
  pot += Ball({.085f, .068f, .085f}, 22).At({0, .062f, 0}).Wrap(pattern::Dots(kCoral, kCream), {7, 3}).With(kGlossy);
  pot += Ball({.045f, .016f, .045f}).At({0, .124f, 0}).Paint(kCream).With(kGlossy);
  pot += Ball(.013f).At({0, .147f, 0}).Paint(kGold).With(kGlossy);
  pot += Sweep({{.07f, .05f, 0}, {.11f, .07f, 0}, {.135f, .115f, 0}}, Profile{{0, .022f}, {1, .01f}})
             .Paint(kCoral)
             .With(kGlossy);
  pot += Ring(.036f, .008f, 18).Along(kForward).At({-.092f, .07f, 0}).Paint(kCream).With(kGlossy);
  set += Doily(.2f).At({0, kTop + .0005f, -1.14f});
  set.Put(Macarons(), {0, kTop + .001f, -1.14f}, Vec3(0), 1.15f);
  set.Put(pot, {-.31f, kTop, -1.02f}, {0, -15, 0});
  set.Put(Teacup(kLilac), {.3f, kTop, -.88f}).Put(Teacup(kMustard), {.3f, kTop, -1.1f}, {0, 40, 0});
  set.Put(Tulips(kLilac), {-.42f, kTop, -.72f}, Vec3(0), .75f).Put(FruitBowl(), {.42f, kTop, -.64f}, Vec3(0), .65f);
  set.active = false;
}

Prop Table() {
  Prop table;
  AddCloth(table);
  table.Put(Plate(.135f, kGold), kPlate);
  AddCutlery(table);
  Prop& saucers = table.Child("saucers");
  for (const float x : {-.14f, .14f}) saucers.Put(Plate(.125f, kRose), {x, kTop, -.77f});
  AddTeaSet(table.Child("teaSet"));
  AddBoard(table.Child("Ting01_bg01", {0, kTop, -.275f}));
  // The outline's tip is at its origin and the shaft runs up from there, so the arrow points down
  // from .05 above the plate.
  Prop& arrow = table.Child("candian", kPlate + Vec3(0, .05f, 0));
  arrow.active = false;
  arrow.Child("arrow") +=
      Extrude(PathOutline("M 0 0 L 36 42 L 16 42 L 16 74 L -16 74 L -16 42 L -36 42 Z", .001f), .02f, .007f)
          .Paint(0xffc42e)
          .With({.gloss = .6f, .glow = .5f, .occluded = false});
  return table;
}

/// A little folding screen that keeps the plate from her until the last moment.
Prop FoldingScreen() {
  Prop screen;
  // A panel .068 wide, turned by 14 degrees, spans .066, which is the spacing, so the five meet in
  // a zigzag. For i = -1, i % 2 is -1, which still counts as true below.
  for (int i = -2; i <= 2; ++i) {
    const Vec3 at(i * .066f, kTop + .034f, -.318f);
    const Vec3 turn(0, i % 2 ? 14 : -14, 0);
    screen +=
        Extrude(RoundedOutline({.068f, .068f}, .018f), .009f, .004f).Turn(turn).At(at).Paint(i % 2 ? kCream : kRose);
    screen += Extrude(HeartOutline(.03f), .014f, .004f).Turn(turn).At(at).Paint(i % 2 ? kRose : kCream);
  }
  return screen;
}

const Recipe kYesNoTable("yes/no table", [](Output& out) {
  SaveModel(out, "Props/YesNoTable", Table());
  SaveModel(out, "Props/FoldingScreen", FoldingScreen());
});

}  // namespace
}  // namespace nayvo::bake
