/*
 * Models two places to curl up in, a bean bag and a hanging egg chair, and saves them with a
 * shared floor shadow size. The bag is sculpted from a distance field, while the chair's shell is
 * a sheet bent by a formula that also places its rim and lights, so those follow when the shell
 * changes.
 */
#include "bake/home/piece.h"
#include "bake/kit/distance.h"

namespace nayvo::bake {
namespace {

const PieceStyle kNookStyle{.footprint = {1.3f, 1.2f}};

Prop BeanBag() {
  using namespace sd;
  const Field bag = [](Vec3 p) {
    const float body =
        Union(Ellipsoid(p, {0, .2f, 0}, {.52f, .27f, .52f}), Ellipsoid(p, {0, .46f, .24f}, {.38f, .36f, .25f}), .18f);
    // Hollows out the seat, then cuts the bag flat on the floor: -p.y is positive below y = 0, and
    // the lower ellipsoid would otherwise reach down to .2 - .27 = -.07.
    return Intersect(Subtract(body, Ellipsoid(p, {0, .56f, -.12f}, {.3f, .24f, .3f}), .14f), -p.y, .04f);
  };
  Prop nook;
  nook += Sculpt(bag, {-.7f, -.1f, -.7f}, {.7f, 1, .7f}, 600).Paint(kCoral);
  nook += Pillow(.3f).Wrap(pattern::Dots(kCream, kTeal), {3, 3}).Turn({32, 0, 8}).At({0, .5f, 0});
  nook.Put(BookPile(4, 1), {.6f, 0, -.32f}).Put(Mug(0xffc94d), {.6f, .16f, -.32f});
  return nook;
}

/// A wicker egg that hangs from a stand.
Prop HangingChair() {
  const Vec3 centre(0, 1.02f, -.05f);
  const Vec3 radii(.5f, .68f, .46f);
  // The shell is spun about the depth axis, so that its opening is a clean oval.
  const auto shell = [=](float u, float v) {
    // At v = 0 the point is the back of the egg, and at v = 1 the angle is 108 degrees, past the
    // widest part, so the opening is slightly narrower than the shell.
    const float angle = v * kPi * .6f;
    return centre +
           Vec3(-std::sin(angle) * std::sin(u * kTurn), std::sin(angle) * std::cos(u * kTurn), std::cos(angle)) * radii;
  };
  Prop nook;
  nook += Sheet(20, 8, shell)
              .Wrap(pattern::Argyle(0xf7d9a8, 0xedc084, kCream), {14, 5})
              .With({.glow = .25f, .twoSided = true});
  std::vector<Vec3> rim;
  // Runs to 20 inclusive, as u = 1 lands on the point of u = 0 and closes the rim.
  for (int i = 0; i <= 20; ++i) rim.push_back(shell(i / 20.f, 1));
  nook += Sweep(rim, Profile(.035f), {.sides = 6, .steps = 30}).Paint(kCream);
  // The lights run from u = -.27 to .27, centred on u = 0, the top of the opening.
  for (int i = 0; i < 10; ++i)
    nook += Ball(.03f, 6).At(shell(i * .06f - .27f, 1) - kForward * .04f).Paint(0xffe98c).With(kGlowing);
  nook += Disc(.5f, .05f).Paint(kCream);
  nook += Rod({{0, .03f, .4f}, {0, .8f, .58f}, {0, 1.7f, .45f}, {0, 2.02f, -.05f}}, .035f).Paint(kCream).With(kSatin);
  // The shell's top is at 1.02 + .68 = 1.7, so the chain ends 2 cm inside it and shows no gap.
  nook += Rod({{0, 2.02f, -.05f}, {0, 1.68f, -.05f}}, .012f, 5).Paint(kGold);
  nook += Ball({.39f, .15f, .35f}, 14).At({0, .6f, -.06f}).Paint(kMint.Darker(.08f));
  nook += Pillow(.42f).Paint(kRose).Turn({15, 0, 6}).At({-.08f, .9f, .14f});
  nook += Extrude(StarOutline(.16f, 5, .6f), .09f, .035f).Turn({15, 15, -10}).At({.16f, .83f, -.02f}).Paint(0xffe07a);
  nook.Put(LeafyPlant(kCream), {.66f, 0, -.22f}, Vec3(0), .65f);
  return nook;
}

const Recipe kNooks("Entities/Furniture/nooks", [](Output& out) {
  SavePiece(out, "6_rest_1", BeanBag(), kNookStyle);
  SavePiece(out, "6_rest_2", HangingChair(), kNookStyle);
});

}  // namespace
}  // namespace nayvo::bake
