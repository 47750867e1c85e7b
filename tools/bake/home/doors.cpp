/*
 * Models four house doors and saves them under one shared style. Each door starts from Doorway,
 * which takes the outline and the size separately, so both must describe the same leaf. The
 * helpers then add parts to that Prop by position: x = 0 is the middle of the leaf, y = 0 the
 * floor, and smaller z is further out from the wall. Layers are only millimetres apart in z, so
 * moving the leaf means moving what lies on it.
 */
#include "bake/home/paintings.h"
#include "bake/home/piece.h"

namespace nayvo::bake {
namespace {

// The wall is at z = 0.
const PieceStyle kDoorStyle{.icon = {.yaw = -18, .pitch = 10}};
constexpr Finish kPaintwork{.gloss = .12f, .glow = .25f, .castsShadow = false, .occluded = false};

/// The leaf in its frame, with a knob.
Prop Doorway(const Outline& outline, Vec2 size, Tint paint) {
  Prop door;
  // The frame is the leaf's outline made .2 wider and .1 taller, then raised by .05 so that it
  // still starts at the floor. An .86 by 2.05 leaf gets a frame of 1.06 by 2.15.
  door += Extrude(outline, .05f, .015f)
              .Scale({1 + .2f / size.x, 1 + .1f / size.y, 1})
              .At({0, size.y / 2 + .05f, -.025f})
              .Paint(kWhite)
              .With(kPaintwork);
  door += Extrude(outline, .04f, .012f).At({0, size.y / 2, -.05f}).Paint(paint).With(kPaintwork);
  // The knob sits .1 in from the leaf's -x edge. Panels have to keep clear of it, so their layouts
  // lean slightly towards +x.
  door += Ball(.042f, 8).At({.1f - size.x / 2, 1, -.11f}).Paint(kGold).With(kBrass);
  return door;
}

void AddPanel(Prop& door, Vec2 at, Vec2 size, Tint paint, Tint edge) {
  // The edging is .02 wider than the panel on each side, and its face at z = -.075 stays behind
  // the panel's at -.085.
  door += Block({size + .04f, .006f}).At({at, -.072f}).Paint(edge).With(kPaintwork);
  door += Box({size, .02f}, .008f).At({at, -.075f}).Paint(paint).With(kPaintwork);
}

void AddMat(Prop& door, const Outline& outline, const Picture& weave) {
  door += Slab(outline, .015f, .015f)
              .Project(weave, Vec3(0), kRight * .18f, kForward * .18f)
              .At({0, 0, -.42f})
              .With(kPaintwork);
}

void AddLantern(Prop& door, float x) {
  door += Ball({.07f, .09f, .07f}, 8).At({x, 1.75f, -.1f}).Paint(0xfff0b0).With(kGlowing);
  door += Cone(.09f, .015f, .08f, 8).At({x, 1.82f, -.1f}).Paint(kGold).With(kBrass);
  // The bracket spans z = .01 to -.13, which ties the lamp at -.1 to the wall.
  door += Block({.03f, .03f, .14f}).At({x, 1.66f, -.06f}).Paint(kGold);
}

/// Leaves and flowers along an arc, by angles in degrees.
void AddGarland(Prop& door, Vec3 centre, float radius, float arc, int sprigs, float size) {
  for (int i = 0; i < sprigs; ++i) {
    // The first and last sprigs sit on the two ends of the arc, so at least two are needed or this
    // divides by zero. For a closed ring, leave one step out: 330 degrees with 12 sprigs gives
    // even steps of 30, while 360 would put the last on the first.
    const float angle = arc * i / (sprigs - 1);
    const Vec3 at = centre + AngleAxis(angle, kForward) * kRight * radius;
    door += Ball(Vec3(1, 1.5f, .6f) * size, 6)
                .Turn({0, 0, angle + 25})
                .At(at)
                .Paint(i % 2 ? kLeaf : Tint(0x6ccb72))
                .With(kPaintwork);
    // Every second sprig carries a flower, rose at 0, 4, 8 and white at 2, 6, 10, moved outwards
    // so that the leaf does not swallow it.
    if (i % 2 == 0) door.Put(Blossom(size * 1.1f, i % 4 ? kWhite : kRose), at - kForward * size * .7f);
  }
}

Prop PlainDoor() {
  const Vec2 size(.86f, 2.05f);
  Prop door = Doorway(RoundedOutline(size, .015f), size, kWood);
  for (float y : {.52f, 1.5f}) AddPanel(door, {.03f, y}, {.52f, .7f}, kWood.Lighter(.15f), kWood.Darker(.2f));
  AddMat(door, RoundedOutline({.8f, .46f}, .06f), pattern::Stripes(kCream, kDenim));
  return door;
}

Prop PortholeDoor() {
  const Vec2 size(.9f, 2.08f);
  Prop door = Doorway(RoundedOutline(size, .1f), size, 0x5fcfbf);
  for (float x : {-.16f, .2f}) AddPanel(door, {x, .48f}, {.24f, .6f}, 0x86ddd0, kCream);
  door += Ring(.22f, .035f, 24, 6).Turn({90, 0, 0}).At({0, 1.55f, -.075f}).Paint(kCream).With(kPaintwork);
  door += Pane(OvalOutline(Vec2(.22f)), Vec2(.44f), MeadowView(), 1).At({0, 1.55f, -.072f});
  door += Box({.3f, .07f, .02f}).At({.02f, 1.02f, -.075f}).Paint(kGold).With(kBrass);
  AddMat(door, OvalOutline({.45f, .26f}), pattern::Dots(0xffc94d, kCream));
  return door;
}

Prop CottageDoor() {
  const Vec2 size(.94f, 2.25f);
  Prop door = Doorway(ArchOutline(size), size, kCoral);
  // These grooves end at y = 2.11. The outer pair, at .28, still fits under the arch, which is
  // about 2.16 high there.
  for (float x : {-.28f, -.095f, .095f, .28f})
    door += Panel({.014f, 2.1f}).At({x, 1.06f, -.072f}).Paint(kCoral.Darker(.3f)).With(kPaintwork);
  for (float y : {.4f, 1.12f}) door += Box({.4f, .06f, .02f}).At({.26f, y, -.075f}).Paint(kGold).With(kBrass);
  AddGarland(door, {0, 1.66f, -.1f}, .19f, 330, 12, .055f);
  AddLantern(door, .68f);
  AddMat(door, HeartOutline(.66f), pattern::Gingham(kCream, kRose));
  return door;
}

Prop PalaceDoor() {
  const Vec2 size(1.06f, 2.55f);
  Prop door = Doorway(ArchOutline(size), size, kLilac.Lighter(.25f));
  Picture rays(256, 256, 0xfff3c4);
  // Twelve wedges at steps of 30 degrees, each about 26 wide, let a thin ray of the ground colour
  // show between them. Candy repeats after six, so opposite wedges match. The heart is filled in
  // afterwards and covers the point where they meet.
  for (int i = 0; i < 12; ++i)
    rays.Placed({Vec2(128), Vec2(1), 30.f * i + 15},
                [&] { rays.Fill("M 0 0 L -42 -180 42 -180 Z", Candy(i).Lighter(.3f)); });
  door +=
      Pane(OvalOutline(Vec2(.3f)), Vec2(.6f), rays.Fill(HeartOutline(90), Vec2(128), kWhite), 1).At({0, 2.06f, -.072f});
  door += Ring(.3f, .022f, 24, 5).Turn({90, 0, 0}).At({0, 2.06f, -.075f}).Paint(kGold).With(kBrass);
  for (Vec2 at : {Vec2(-.2f, .48f), Vec2(.23f, .48f), Vec2(-.2f, 1.3f), Vec2(.23f, 1.3f)})
    AddPanel(door, at, {.27f, .6f}, 0xf0e6ff, kGold);
  door.AddPair(
      Lathe({{.11f, 0}, {.11f, .14f}, {.07f, .18f}, {.06f, 1.84f}, {.11f, 1.9f}, {.11f, 1.98f}, {0, 1.98f}}, 12, 0)
          .At({.66f, 0, -.1f})
          .Paint(kCream)
          .With(kPaintwork));
  // The half circle ends at x = .65 either way and y = 2.05, just above the columns, which stand
  // at .66 and are 1.98 high.
  AddGarland(door, {0, 2.05f, -.1f}, .65f, 180, 17, .085f);
  AddMat(door, RoundedOutline({1, .56f}, .2f), pattern::Argyle(0xff9fbf, 0xffc2d4, kGold));
  return door;
}

const Recipe kDoors("Entities/Furniture/doors", [](Output& out) {
  SavePiece(out, "11_door_1", PlainDoor(), kDoorStyle);
  SavePiece(out, "11_door_2", PortholeDoor(), kDoorStyle);
  SavePiece(out, "11_door_3", CottageDoor(), kDoorStyle);
  SavePiece(out, "11_door_4", PalaceDoor(), kDoorStyle);
});

}  // namespace
}  // namespace nayvo::bake
