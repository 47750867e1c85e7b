/*
 * Models four mirrors, from a plain leaning one to a curtained arch, and saves them as furniture
 * with one shared style. Each builder gets its glass and frame from Glass, which works around the
 * origin, then lifts and tilts the result into place and adds the stand and ornaments around it.
 * Positions are in metres with the floor at y = 0, so a change to the glass's size or height means
 * moving the parts that surround it.
 */
#include "bake/home/paintings.h"
#include "bake/home/piece.h"

namespace nayvo::bake {
namespace {

const PieceStyle kMirrorStyle{.footprint = {1, .55f}, .icon = {.yaw = -20, .pitch = 10}};

/// Glass of the given outline and size in a frame, centred on the origin.
Prop Glass(const Outline& outline, Vec2 size, Tint frame, float border = .055f) {
  Prop mirror;
  // Dividing by the size makes the border equally wide on both axes. A .48 by 1.45 glass with a
  // .055 border scales by about 1.23 and 1.08, which adds .11 to each side length.
  mirror += Extrude(outline, .05f, .015f).Scale({1.f + 2 * border / size, 1}).Paint(frame).With(kBrass);
  mirror += Pane(outline, size, LookingGlass(), .9f).At({0, 0, -.026f});
  return mirror;
}

Prop LeaningMirror() {
  const Vec2 size(.48f, 1.45f);
  Prop mirror;
  mirror.Put(Glass(RoundedOutline(size, .03f), size, kWood), {0, .78f, .14f}, {9, 0, 0});
  mirror += Cone(.13f, .16f, .24f, 12).At({-.48f, 0, .05f}).Wrap(pattern::Stripes(0xf7d9a8, kWood), {1, 8});
  mirror += Ball({.13f, .07f, .13f}, 8).At({-.48f, .25f, .05f}).Paint(kRose);
  return mirror;
}

Prop ChevalMirror() {
  const Vec2 size(.58f, 1.36f);
  Prop mirror;
  // OvalOutline takes half the width and height, while Glass needs them in full to scale the frame
  // and fit the pane.
  mirror.Put(Glass(OvalOutline(size / 2.f, 32), size, kCream), {0, 1.02f, 0}, {6, 0, 0});
  // The framed glass reaches .29 + .055 = .345 from the middle and the posts begin at .39 - .025 =
  // .365, which leaves 2 cm for the glass to tilt between them.
  mirror.AddPair(Rod({{.39f, .06f, 0}, {.39f, 1.08f, 0}}, .025f).Paint(kCream));
  mirror.AddPair(Rod({{.39f, .02f, -.2f}, {.39f, .1f, 0}, {.39f, .02f, .2f}}, .025f, 6).Paint(kCream));
  mirror.AddPair(Ball(.05f, 8).At({.38f, 1.06f, 0}).Paint(kTeal));
  mirror += Rod({{-.39f, .2f, 0}, {.39f, .2f, 0}}, .02f, 6).Paint(kCream);
  mirror.AddPair(Ball({.1f, .06f, .035f}, 8).Turn({0, 0, 20}).At({.09f, 1.77f, .04f}).Paint(kCoral));
  mirror += Ball(.04f, 8).At({0, 1.745f, .02f}).Paint(kCoral.Darker(.15f));
  return mirror;
}

/// A dressing table with a ring of bulbs.
Prop Vanity() {
  Prop vanity;
  vanity += Legs({.84f, .3f}, .54f).Paint(kGold).With(kBrass);
  vanity += Box({1, .2f, .44f}, .025f).At({0, .62f, .04f}).Paint(0xffc2d4).With(kSatin);
  vanity.AddPair(Box({.42f, .13f, .03f}).At({.23f, .62f, -.18f}).Paint(kCream));
  vanity.AddPair(Ball(.02f, 6).At({.23f, .62f, -.205f}).Paint(kGold));
  vanity.Put(Glass(OvalOutline(Vec2(.36f), 32), Vec2(.72f), 0xffc2d4, .11f), {0, 1.2f, .2f});
  // Each bulb is moved out, turned about the origin and only then lifted to the glass's centre;
  // turning it last would swing it around the floor. The radius .415 is the glass's .36 plus half
  // the .11 border.
  for (int i = 0; i < 12; ++i)
    vanity += Ball(.04f, 7).At({.415f, 0, 0}).Turn({0, 0, 30 * i}).At({0, 1.2f, .15f}).Paint(0xfff3b8).With(kGlowing);
  vanity.Put(Tulips(kLilac), {-.38f, .72f, -.04f}, Vec3(0), .75f).Put(GiftBox(.1f, kTeal), {.36f, .72f, -.06f});
  vanity.Put(Pouf(.17f, .34f, kLilac), {0, 0, -.06f});
  return vanity;
}

Prop RoyalMirror() {
  const Vec2 size(.72f, 1.7f);
  Prop mirror;
  mirror += Box({1.04f, .1f, .46f}, .025f).At({0, .05f, .04f}).Paint(kCream);
  mirror.Put(Glass(ArchOutline(size), size, kGold, .08f), {0, 1.03f, .14f});
  // Both ends count, so nine beads 22.5 degrees apart span half a turn. Their centre, 1.52, is the
  // glass's 1.03 plus half its height, less half its width.
  for (int i = 0; i <= 8; ++i)
    mirror += Ball(.032f, 6).At({.41f, 0, 0}).Turn({0, 0, 22.5f * i}).At({0, 1.52f, .1f}).Paint(kCream).With(kBrass);
  mirror += Extrude({{-.16f, 0}, {.16f, 0}, {.22f, .2f}, {.09f, .11f}, {0, .26f}, {-.09f, .11f}, {-.22f, .2f}}, .05f)
                .At({0, 1.95f, .14f})
                .Paint(kGold)
                .With(kBrass);
  mirror += Extrude(HeartOutline(.1f), .03f).At({0, 2.03f, .105f}).Paint(0xff5f8d).With(kGlossy);
  for (const Shape& part : Curtain(.36f, 1.85f, 0xff9fbf, kGold).shapes)
    mirror.AddPair(part.Copy().At({.62f, 1.96f, .2f}));
  for (float x : {-.42f, .42f}) mirror.Put(Tulips(kCream), {x, .1f, -.08f}, Vec3(0), 1.2f);
  return mirror;
}

const Recipe kMirrors("Entities/Furniture/mirrors", [](Output& out) {
  SavePiece(out, "10_mirror_1", LeaningMirror(), kMirrorStyle);
  SavePiece(out, "10_mirror_2", ChevalMirror(), kMirrorStyle);
  SavePiece(out, "10_mirror_3", Vanity(), kMirrorStyle);
  SavePiece(out, "10_mirror_4", RoyalMirror(), kMirrorStyle);
});

}  // namespace
}  // namespace nayvo::bake
