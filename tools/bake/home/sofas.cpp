/*
 * Models four sofas from simple shapes and saves each under its own name with one shared
 * footprint. A builder starts from legs or a ready-made settee, works upwards from the floor at y
 * = 0, and last fills a child node with what lies loose on the seat. The front is at negative z
 * and the back at positive z. Stacked parts overlap by a centimetre or so, so a change to one
 * height has to be carried to its neighbours.
 */
#include "bake/home/piece.h"

namespace nayvo::bake {
namespace {

const PieceStyle kSofaStyle{.footprint = {2.1f, 1}};
/// The node of all that lies on the seat, which makes way when she naps there.
constexpr const char* kCushions = "cushions";
// Degrees about x, y and z. Both lean back by 22, and the opposite signs of the other two make
// them mirror images across x = 0.
const Vec3 kLeaningLeft{22, -20, 8};
const Vec3 kLeaningRight{22, 20, -8};

/// A mattress folded over a slatted frame.
Prop Futon() {
  Prop sofa;
  sofa += Legs({1.6f, .56f}, .22f, .035f).Paint(kWood);
  sofa += Box({1.76f, .06f, .74f}).At({0, .24f, 0}).Paint(kWood);
  sofa.AddPair(Box({.07f, .04f, .7f}).At({.88f, .55f, 0}).Paint(kWood));
  // Each slat is .3 high around y = .39, so it runs from .24, inside the frame, to .54, inside the
  // armrest, and neither joint shows a gap.
  for (float z : {-.27f, 0.f, .27f}) sofa.AddPair(Block({.035f, .3f, .05f}).At({.87f, .39f, z}).Paint(kWood));
  sofa += Simplify(Box({1.66f, .16f, .68f}, .07f, .015f), 400).At({0, .35f, -.03f}).Paint(kDenim.Lighter(.25f));
  sofa += Simplify(Box({1.66f, .5f, .15f}, .07f, .015f), 400)
              .Turn({14, 0, 0})
              .At({0, .62f, .28f})
              .Paint(kDenim.Lighter(.25f));
  Prop& cushions = sofa.Child(kCushions);
  cushions += Pillow(.36f).Wrap(pattern::Stripes(kCream, kCoral), {1, 4}).Turn(kLeaningRight).At({.56f, .59f, .08f});
  return sofa;
}

Prop ThreeSeater() {
  Prop sofa = Settee(3, kTeal.Lighter(.15f)).Resize(.95f);
  Prop& cushions = sofa.Child(kCushions);
  cushions += Pillow(.34f).Wrap(pattern::Gingham(kCream, kCoral), {4, 4}).Turn(kLeaningRight).At({.68f, .59f, -.03f});
  cushions += Pillow(.34f).Paint(0xffc94d).Turn(kLeaningLeft).At({-.68f, .59f, -.03f});
  return sofa;
}

/// Velvet in upright channels, with rolled arms.
Prop ChannelSofa() {
  constexpr Tint kVelvet = 0xffb84f;
  Prop sofa;
  sofa += Legs({1.7f, .56f}, .17f, .03f).Paint(kGold).With(kBrass);
  sofa += Simplify(Box({1.9f, .16f, .76f}, .06f), 260).At({0, .24f, 0}).Paint(kVelvet.Darker(.1f));
  sofa += Simplify(Box({1.66f, .15f, .68f}, .07f, .025f), 400).At({0, .38f, -.06f}).Paint(kVelvet.Lighter(.15f));
  for (int i = -4; i <= 4; ++i) {
    const float x = i * .195f;
    // The tops fan out by 4% and fall away with the square of i: the middle channel ends at y =
    // .92, the outermost at .792.
    sofa += Rod({{x, .36f, .27f}, {x * 1.04f, .92f - .008f * i * i, .33f}}, .115f, 8).Paint(kVelvet);
  }
  sofa.AddPair(Box({.16f, .3f, .7f}, .03f).At({.9f, .42f, 0}).Paint(kVelvet));
  // The disc spans y = .228 to .38, so lowering it by .304 centres it on the origin first.
  // Stretching by 5 then makes a roll .76 long, and the turn lays it along z, both without
  // shifting its middle.
  sofa.AddPair(Disc(.125f, .38f, .76f * .2f)
                   .At({0, -.304f, 0})
                   .Scale({1, 5, 1})
                   .Turn({90, 0, 0})
                   .At({.93f, .58f, 0})
                   .Paint(kVelvet));
  sofa.AddPair(Ball({.04f, .04f, .02f}, 8).At({.93f, .58f, -.38f}).Paint(kCream));
  Prop& cushions = sofa.Child(kCushions);
  cushions += Pillow(.38f)
                  .Wrap(pattern::Daisies(kNavy.Lighter(.15f), kWhite, kGold), {2, 2})
                  .Turn(kLeaningRight)
                  .At({.58f, .63f, .03f});
  cushions += Pillow(.36f).Paint(kTeal).Turn(kLeaningLeft).At({-.58f, .62f, .03f});
  // The seat's top is at .455. Sitting in this node, the bear is cleared away together with the
  // pillows.
  cushions.Put(Teddy(), {-.2f, .46f, 0}, {0, -10, 0}, 1.3f);
  return sofa;
}

/// A scallop shell, with pearls.
Prop ShellSofa() {
  constexpr Tint kVelvet = 0xff9fbf;
  Prop sofa;
  sofa += Legs({1.3f, .44f}, .17f, .04f).Paint(kGold).With(kBrass);
  sofa += Disc(.44f, .19f, .04f).Scale({2.25f, 1, 1}).Paint(kGold).With(kBrass);
  sofa += Disc(.43f, .33f, .15f).Scale({2.25f, 1, 1}).Paint(kVelvet);
  sofa += Disc(.39f, .47f, .16f).Scale({2.25f, 1, 1}).At({0, 0, -.03f}).Paint(kVelvet.Lighter(.45f));
  for (int i = -5; i <= 5; ++i) {
    const float angle = i * .27f;
    // The feet follow an arc round the seat, from z = .28 behind it to about -.05 at its sides,
    // where the angle reaches 1.35 radians. Tips spread wider and drop from 1.25 to about .66,
    // which gives the fan its outline.
    const Vec3 foot(std::sin(angle) * .72f, .3f, std::cos(angle) * .42f - .14f);
    const Vec3 tip(std::sin(angle) * 1.02f, .5f + .75f * std::cos(angle), foot.z + .1f);
    sofa += Sweep({foot, tip}, Profile{{0, .08f}, {.75f, .15f}, {.92f, .11f}, {1, 0}}, {.sides = 8, .steps = 12})
                .Gradient(kVelvet, .4f, kVelvet.Lighter(.3f), 1.2f);
    sofa += Ball(.035f, 6).At(tip + kUp * .015f).Paint(kCream).With(kBrass);
  }
  Prop& cushions = sofa.Child(kCushions);
  cushions += Extrude(HeartOutline(.38f), .12f, .05f).Turn(kLeaningRight).At({.42f, .62f, .02f}).Paint(0xff6f8d);
  cushions += Extrude(StarOutline(.22f, 5, .6f), .11f, .04f).Turn(kLeaningLeft).At({-.44f, .63f, .02f}).Paint(0xffe07a);
  cushions += Ball(.14f, 12).At({0, .58f, .06f}).Paint(kChina).With(kGlossy);
  return sofa;
}

const Recipe kSofas("Entities/Furniture/sofas", [](Output& out) {
  SavePiece(out, "3_sofa_1", Futon(), kSofaStyle);
  SavePiece(out, "3_sofa_2", ThreeSeater(), kSofaStyle);
  SavePiece(out, "3_sofa_3", ChannelSofa(), kSofaStyle);
  SavePiece(out, "3_sofa_4", ShellSofa(), kSofaStyle);
});

}  // namespace
}  // namespace nayvo::bake
