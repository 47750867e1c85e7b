// The table, the bottle and the two forfeits of truth or dare.

#include "bake/home/joinery.h"
#include "bake/home/trinkets.h"
#include "bake/rig/skeleton.h"

namespace nayvo::bake {
namespace {

// The disc, its picture, the ring and the cloth take their size and height from these two. The
// column in SpinnerTable has its own numbers, so a new height needs a new column as well.
constexpr float kTableHeight = .8f;
constexpr float kTableRadius = .27f;

/// Her side is pink and his is blue, and the bottle never stops in the pale wedges between them.
Picture SpinnerFace() {
  // Each wedge spans 30 degrees. Wedges 4 to 7 are hers, 10, 11, 0 and 1 are his, and 2, 3, 8 and
  // 9 are the pale pairs, so the two sides lie opposite each other.
  constexpr int kWedges = 12;
  const Vec2 middle(256);
  Picture face(512, 512, kCream);
  for (int i = 0; i < kWedges; ++i) {
    const bool between = i % 6 == 2 || i % 6 == 3;
    const bool hers = i > 3 && i < 8;
    const Tint tint = between ? Tint(0xffe9a8) : hers ? Tint(0xff8fbf) : Tint(0x74bdf7);
    face.Placed({.at = middle, .degrees = (i + .5f) * 360 / kWedges}, [&] {
      // The corners, 60 either side at 224, are 15 degrees off the axis, so neighbours meet
      // without gaps. The rim is about 232 from the middle, inside the picture's 256.
      face.Fill("M 0 0 L 224 -60 Q 240 0 224 60 Z", i % 2 ? tint : tint.Lighter(.3f));
      face.Placed({.at = {182, 0}, .degrees = 90},
                  [&] { face.Fill(hers ? HeartOutline(46) : StarOutline(between ? 12 : 26), Vec2(0), kWhite); });
    });
  }
  return face.Dot(middle, 46, kCream);
}

Prop SpinnerTable() {
  Prop table;
  table += Lathe({{0, 0}, {.17, 0}, {.17, .035}, {.05, .07}, {.028, .2}, {.05, .4}, {.028, .6}, {.09, .75}, {0, .75}})
               .Paint(kWood);
  // The picture spans the diameter, so the wheel's rim falls at 232 / 256 of .27, about .245,
  // which leaves a cream border.
  table += Disc(kTableRadius, kTableHeight, .05f)
               .Project(SpinnerFace(), Vec3(0), kRight * (2 * kTableRadius), kForward * (2 * kTableRadius));
  table += Ring(kTableRadius, .02f, 40).At({0, kTableHeight - .012f, 0}).Paint(kLilac).With(kSatin);
  table += TableCloth(kTableRadius, kTableHeight - .02f, .64f).Wrap(pattern::Dots(kLilac, kWhite), {14, 3});
  BakeOcclusion(table, {.floor = 0});
  return table;
}

/// It lies on y = 0 with its neck towards -x.
Prop Bottle() {
  constexpr float kRadius = .052f;
  Prop bottle;
  bottle += Lathe({{0, -.19}, {kRadius, -.19}, {kRadius, -.16}, {kRadius, .03}, {.02, .1}, {.019, .2}, {0, .2}}, 20, 2)
                .Paint(0x3fc79a)
                .With(kGlossy);
  bottle +=
      Cylinder(kRadius + .002f, .13f, .002f, 20)
          .At({0, -.13f, 0})
          .Paint(kCream)
          .Project(pattern::Motif(kWhite, 0xf45f86, HeartOutline(.36f)), {0, -.065f, 0}, kForward * .09f, kUp * .09f);
  for (const float y : {-.13f, 0.f}) bottle += Ring(kRadius + .001f, .004f, 20, 5).At({0, y, 0}).Paint(kGold);
  bottle += Cylinder(.025f, .04f, .008f, 14).At({0, .18f, 0}).Paint(0xf2483f).With(kGlossy);
  // A quarter turn about z takes the neck from +y to -x. The lift is the label's radius, .054, so
  // the label rather than the glass touches y = 0.
  return bottle.EachShape([](Shape& shape) { shape.Turn({0, 0, 90}).At({0, kRadius + .002f, 0}); });
}

/// It hangs from a rope. The pail tips about the ends of its handle, at the origin.
Prop Bucket() {
  Prop bucket;
  bucket += Rod({{0, .2, 0}, {0, 2, 0}}, .009f, 6).Paint(kCream);
  bucket += Ball(.022f, 8).At({0, .2f, 0}).Paint(kCream);
  bucket += Rod({{0, 0, -.15}, {0, .13, -.13}, {0, .2, 0}, {0, .13, .13}, {0, 0, .15}}, .008f, 6).Paint(kGold);
  // The rope and handle stay in the parent, so turning this node tips the pail alone. The heap is
  // its child and goes with it.
  Prop& pail = bucket.Child("Pail");
  pail += Lathe({{0, -.16}, {.105, -.16}, {.108, -.14}, {.148, .08}, {.138, .08}, {.098, -.145}, {0, -.145}}, 26, 0)
              .Project(pattern::Motif(0x59b4f5, kWhite, StarOutline(.2f)), Vec3(0), kRight * .15f, kUp * .15f)
              .With(kSatin);
  pail += Ring(.146f, .013f).At({0, .08f, 0}).Paint(kGold).With(kBrass);
  pail += Ring(.106f, .01f).At({0, -.155f, 0}).Paint(kGold).With(kBrass);
  Prop& heap = pail.Child("Heap");
  heap += Ball({.135f, .055f, .135f}, 12).At({0, .065f, 0}).Paint(kRose);
  for (int i = 0; i < 60; ++i) {
    // The root keeps pieces from crowding the centre. Steps of 2.4 radians, close to the golden
    // angle, spread them round, and the height falls from .125 to .09 to follow the mound, whose
    // surface is also at about .09 there.
    const float out = std::sqrt(Scatter(i));
    const Vec3 place(std::sin(i * 2.4f) * out * .12f, .125f - .035f * out * out, std::cos(i * 2.4f) * out * .12f);
    heap += Block({.035f, .004f, .022f}).Turn({Scatter(i + 60) * 70, i * 47.f, 0}).At(place).Paint(Candy(i));
  }
  return bucket;
}

/// Two coconut shells on a string and a flower garland, in the space of his chest bone.
Prop Coconuts() {
  constexpr float kHeight = 1.115f;
  constexpr float kOverJacket = .032f;
  constexpr int kFlowers = 15;
  const Figure& man = Man();
  Prop costume;
  Shape shell = Ball({.062f, .062f, .05f}).Gradient(0x7a4a2c, -.06f, 0xa46c40, .06f);
  const Vec3 middle = man.Front(.068f, kHeight, kOverJacket);
  costume.AddPair(shell.At(middle));
  costume.AddPair(Ring(.06f, .008f, 18, 5).Turn({90, 12, 0}).At(middle).Paint(kCream));
  for (const Vec2 eye : {Vec2(-.013, .012), Vec2(.013, .012), Vec2(0, -.011)}) {
    costume.AddPair(Ball(.0075f, 6).At(middle + Vec3(eye, .045f)).Paint(0x52301f));
  }
  std::vector<Vec3> string;
  // Runs round the back from 40 to 320 degrees and leaves the front open, where the shells,
  // centred at x = .068 and .062 wide each way, nearly meet.
  for (int angle = 40; angle <= 320; angle += 20) string.push_back(man.Trunk(angle, kHeight, kOverJacket));
  costume += Rod(string, .005f, 5).Paint(kCream);
  for (int i = 0; i < kFlowers; ++i) {
    const float turn = kTurn * i / kFlowers;
    const float ahead = std::cos(turn);
    const Vec3 place(std::sin(turn) * .122f, 1.315f - .045f * ahead - .035f * ahead * ahead, .02f + ahead * .128f);
    costume.Put(Blossom(.038f, Candy(i)), place, {35, 180 + glm::degrees(turn), 0});
  }
  const Skeleton::Joint chest = Skeleton(man)[kChest];
  // Subtracts the joint in unscaled rig units, so this has to come before Resize, which then
  // scales about the chest joint.
  costume.EachShape([&](Shape& shape) { shape.At(-chest.position).Rotate(glm::inverse(chest.rotation)); });
  return costume.Resize(man.size);
}

const Recipe kProps("Props/TruthDare", [](Output& out) {
  SaveModel(out, "Props/SpinnerTable", SpinnerTable());
  SaveModel(out, "Props/SpinBottle", Bottle());
  SaveModel(out, "Props/ConfettiBucket", Bucket());
  SaveModel(out, "Props/Coconuts", Coconuts());
});

}  // namespace
}  // namespace nayvo::bake
