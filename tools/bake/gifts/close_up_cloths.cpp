// What the presents lie on in their close-ups: cloths that fill the view, with odds and ends around the edges.

#include "bake/home/trinkets.h"

namespace nayvo::bake {
namespace {

// The panel is turned by 20 degrees so that the pattern runs aslant. With 14 repeats over 80
// units, one tile is about 5.7 wide.
Prop Cloth(const Picture& pattern, float repeats) {
  Prop cloth;
  cloth += Panel({80, 80}).Wrap(pattern, Vec2(repeats)).Turn({0, 0, 20}).With(kGlowing);
  return cloth;
}

/// Stands a small thing on the cloth, about `width` across, tipped so that the camera sees its front as well as its
/// top.
void Stand(Prop& cloth, Prop thing, Vec2 at, float width, float size, float roll = 0) {
  // Being static, the soft shadow is drawn once and shared by all the things that are stood on
  // cloths.
  static const Picture shade = Picture(64, 64).Glow({32, 32}, {32, 32}, {0x6b4a8a, .45f});
  cloth += Panel(Vec2(width * 1.6f)).Wrap(shade).At({at + Vec2(.05f, .2f) * width, -.05f}).With(kDecal);
  thing.EachShape([](Shape& shape) { shape.finish.glow = std::max(shape.finish.glow, .25f); });
  // `width` sets only the shadow and how far the thing is raised off the cloth; `size` is what
  // scales it. The two must be changed together. The inner Prop takes the tipping, so the roll
  // turns the thing after it has been tipped.
  cloth.Put(Prop().Put(thing, Vec3(0), {-48, 0, 0}), {at, -width / 4}, {0, 0, roll}, size);
}

// Size, turn and colour depend on the index alone, so reordering the places changes the look.
// Scatter values from 0 to 1 give scales of .75 to 1.25 and turns of -35 to 35 degrees.
void Sprinkle(Prop& cloth, const Outline& outline, const std::vector<Vec2>& places) {
  for (int i = 0; i < std::ssize(places); ++i) {
    cloth += Extrude(outline, .4f, .18f)
                 .Scale(.75f + .5f * Scatter(i))
                 .Turn({0, 0, 70 * Scatter(i + 7) - 35})
                 .At({places[i], -.25f})
                 .Paint(Candy(i))
                 .With({.gloss = .4f, .glow = .4f});
  }
}

/// The room's mugs are too coarse to be seen this close.
Prop Cocoa(Tint glaze) {
  Prop cup;
  // The profile climbs the outside to the lip at .08, then comes back down the inside to .05,
  // which leaves the cup open.
  cup += Lathe({{0, 0}, {.036f, 0}, {.05f, .03f}, {.052f, .08f}, {.044f, .08f}, {.043f, .05f}})
             .Wrap(pattern::Dots(glaze, kCream), {7, 3})
             .With(kSatin);
  // The drink reaches .004 + .062 = .066, below the lip, and the heart at .067 lies just above it.
  cup += Cylinder(.045f, .062f)
             .At({0, .004f, 0})
             .Scale({.98f, 1, .98f})
             .Trim([](Vec3 p) { return p.y < .05f; })
             .Paint(0xb9713f);
  cup += Extrude(HeartOutline(.036f), .004f, .001f).Turn({90, 0, 0}).At({0, .067f, 0}).Paint(kCream);
  cup += Ring(.022f, .007f).Turn({90, 0, 0}).At({-.063f, .045f, 0}).Paint(glaze).With(kSatin);
  return cup;
}

// All the centres are at least 10.2 above or below the middle, which leaves the play area bare.
Prop Playmat() {
  Prop cloth = Cloth(pattern::Motif(0xbfe9f7, 0xdcf4fc, OvalOutline(Vec2(.13f))), 14);
  Stand(cloth, Teddy(3), {-7.2f, 11.6f}, 3.6f, 20, 10);
  Stand(cloth, GiftBox(.12f, kRose), {7.2f, 12.4f}, 3.6f, 24, -14);
  Stand(cloth, GiftBox(.12f, kLilac), {-7.4f, -10.5f}, 3.4f, 24, 12);
  Stand(cloth, Cocoa(kMustard), {7, -10.2f}, 3.4f, 36);
  Sprinkle(cloth, StarOutline(.8f),
           {{-2.6f, 11.4f}, {2.8f, 12.2f}, {4, -10.6f}, {-3.8f, -11.2f}, {-7.6f, -17.2f}, {-1, -17.6f}, {6, -17}});
  return cloth;
}

Prop TeaCloth() {
  Prop cloth = Cloth(pattern::Gingham(kCream, 0xffc4c4), 14);
  Stand(cloth, Teapot(kTeal), {-9.6f, 15}, 6.5f, 38, 6);
  Stand(cloth, Cocoa(kMustard), {10.5f, 15.5f}, 5, 56);
  Stand(cloth, Cocoa(kLilac), {-9, -19.5f}, 4.5f, 44);
  Sprinkle(cloth, HeartOutline(1.8f), {{-10, -12.5f}, {10.5f, -12}, {8, -22}, {11.2f, -20}, {3, 16}, {1.5f, -22.5f}});
  return cloth;
}

const Recipe kCloths("close-up cloths", [](Output& out) {
  SaveModel(out, "Props/DottedCloth", Playmat());
  SaveModel(out, "Props/CheckedCloth", TeaCloth());
  SaveModel(out, "Props/StarryCloth", Cloth(pattern::Motif(0xb9a0f5, 0xd9c9ff, StarOutline(.16f)), 9));
});

}  // namespace
}  // namespace nayvo::bake
