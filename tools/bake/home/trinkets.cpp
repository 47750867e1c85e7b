/*
 * Builds the small props that furniture and rooms are dressed with, each returned by value for the
 * caller to place. Solids of revolution are drawn as profiles of radius and height, and other
 * parts are added around them in the same coordinates. Plants and fruit share one rule for
 * spreading things around a centre, and leaves and stems share two helpers. Variation comes from
 * the index and a caller's seed, so the same arguments give the same arrangement.
 */
#include "bake/home/trinkets.h"

#include <cmath>

namespace nayvo::bake {
namespace {

constexpr Tint kStem = 0x4fae62;
/// Leaves that follow one another by this many radians never line up.
constexpr float kGoldenAngle = 2.4f;

// A level direction of length 1. Leaf 0 points to +z, and each one after it is turned on by about
// 137 degrees.
Vec3 Outwards(int leaf) { return {std::sin(leaf * kGoldenAngle), 0, std::cos(leaf * kGoldenAngle)}; }

Shape Stem(const std::vector<Vec3>& path, float radius) {
  return Sweep(path, Profile(radius), {.sides = 4, .steps = 3}).Paint(kStem);
}

Shape Leaf(const std::vector<Vec3>& path, float width, Tint green) {
  // Zero at both ends and widest at about t = .42, nearer the stalk than the tip. Rounding can
  // take the sine just below zero at t = 1, and a fractional power of a negative number is NaN,
  // hence the clamp.
  const auto outline = [=](float t) { return width * std::pow(std::max(std::sin(kPi * std::pow(t, .8f)), 0.f), .7f); };
  // One direction for the whole leaf, mostly up and a little to the front, so that the flattened
  // blade doesn't twist along its path.
  const auto facing = [](Vec3) { return glm::normalize(Vec3(.25f, .8f, -.6f)); };
  return Sweep(path, outline, {.sides = 6, .steps = 6, .flatness = .14f, .facing = facing})
      .Gradient(green, path.front().y, green.Mixed(0xb6f07a, .3f), path.front().y + .2f)
      .With({.gloss = .16f, .glow = .15f, .occluded = false});
}

}  // namespace

Prop Mug(Tint glaze) {
  Prop mug;
  // The profile climbs the outside, crosses the rim and stops inside at .07, leaving a hole. The
  // drink, .072 high and slightly wider than the hole, fills it, so the two heights belong
  // together.
  mug += Lathe({{0, 0}, {.04f, 0}, {.047f, .09f}, {.039f, .09f}, {.037f, .07f}}, 10, 0).Paint(glaze).With(kSatin);
  mug += Cone(.038f, .038f, .072f, 8).Paint(0x9a5f45);
  mug += Ring(.026f, .008f, 8, 4).Turn({90, 0, 0}).At({-.052f, .047f, 0}).Paint(glaze);
  // Its thin wall would shade itself all over.
  return mug.EachShape([](Shape& shape) { shape.finish.occluded = false; });
}

Prop Teapot(Tint glaze) {
  Prop pot;
  pot += Ball({.095f, .078f, .095f}, 12).At({0, .07f, 0}).Paint(glaze).With(kGlossy);
  pot += Ball(.02f, 6).At({0, .16f, 0}).Paint(kCream);
  // The spout starts at x = .07, inside the body's radius of .095, so its open end is hidden.
  pot += Sweep({{.07f, .05f, 0}, {.12f, .08f, 0}, {.15f, .14f, 0}}, Profile{{0, .025f}, {1, .011f}},
               {.sides = 6, .steps = 4})
             .Paint(glaze);
  pot += Ring(.045f, .01f, 10, 4).Turn({90, 0, 0}).At({-.1f, .08f, 0}).Paint(kCream);
  return pot;
}

Prop Tulips(Tint glaze) {
  Prop vase;
  vase += Lathe({{0, 0}, {.04f, 0}, {.075f, .06f}, {.022f, .13f}, {.036f, .165f}}, 10).Paint(glaze).With(kGlossy);
  for (int side : {-1, 0, 1}) {
    // The middle flower stands .06 above the other two. Stems start at y = .14, within the neck,
    // and have covered only .4 of the way sideways by y = .24, so they bend outwards near the top.
    const Vec3 head(side * .075f, side == 0 ? .35f : .29f, 0);
    vase += Stem({{0, .14f, 0}, {head.x * .4f, .24f, 0}, head}, .005f);
    vase += Ball({.03f, .04f, .03f}, 7).Turn({0, 0, side * -20}).At(head).Paint(side == 0 ? 0xffc94d : 0xff6f8d);
  }
  return vase;
}

Prop Candle(float height) {
  Prop candle;
  // `height` is that of the holder alone. The candle and its flame add about .16, so Candle(.1)
  // reaches .26.
  candle += Lathe({{.045f, 0}, {.01f, .025f}, {.01f, height - .02f}, {.03f, height}, {0, height}}, 8, 0)
                .Paint(kGold)
                .With(kBrass);
  candle += Cone(.014f, .012f, .11f, 6).At({0, height, 0}).Paint(kCream).With(kLampLight);
  candle += Ball({.013f, .026f, .013f}, 6).At({0, height + .135f, 0}).Paint(0xffc247).With(kGlowing);
  return candle;
}

Prop TieredCake() {
  Prop cake;
  cake += Lathe({{.07f, 0}, {.015f, .02f}, {.015f, .06f}, {.16f, .08f}, {0, .08f}}, 14, 0).Paint(kGold).With(kBrass);
  // A disc is given by its radius, top and thickness. This one covers .08 to .16 and so rests on
  // the plate, and the next starts at .155, sunk a little into it.
  cake += Disc(.125f, .16f, .08f).Paint(0xffb3c7);
  cake += Disc(.08f, .23f, .075f).Paint(kCream);
  cake += Ball(.025f, 6).At({0, .25f, 0}).Paint(0xf0455e).With(kGlossy);
  return cake;
}

Prop FruitBowl() {
  Prop bowl;
  bowl += Lathe({{.05f, 0}, {.12f, .03f}, {.15f, .08f}, {.135f, .08f}, {0, .04f}}, 14, 0).Paint(kDenim).With(kGlossy);
  // The loop below runs over exactly these four, so its bound changes with the list.
  constexpr unsigned kFruits[] = {0xf5575f, 0xffab2e, 0xa4d955, 0xffd84a};
  for (int i = 0; i < 4; ++i)
    bowl += Ball(.048f, 8).At(Outwards(i) * .062f + kUp * (.09f + .008f * i)).Paint(kFruits[i]).With(kSatin);
  return bowl;
}

Prop GiftBox(float size, Tint paper) {
  Prop gift;
  gift += Box(Vec3(size), size * .08f).At({0, size / 2, 0}).Paint(paper);
  // The same band is laid twice, crosswise. It is 2% larger than the box, so it stands out by 1%
  // of `size` on each face and doesn't flicker against the paper.
  for (int turn : {0, 90})
    gift += Block(Vec3(.2f, 1.02f, 1.02f) * size).Turn({0, turn, 0}).At({0, size / 2, 0}).Paint(kCream);
  gift.AddPair(Ball(Vec3(.2f, .12f, .1f) * size, 6).Turn({0, 0, 25}).At(Vec3(.17f, 1.1f, 0) * size).Paint(kCream));
  return gift;
}

Prop Teddy(int fineness) {
  constexpr Tint kFur = 0xd09360;
  Prop bear;
  bear += Ball(.07f, 8 * fineness).At({0, .07f, 0}).Paint(kFur);
  bear += Ball(.062f, 10 * fineness).At({0, .18f, -.01f}).Paint(kFur);
  // From first to last: ears, feet and arms. The feet are centred at their own radius, .027, and
  // so touch the floor.
  for (Vec3 at : {Vec3(.047f, .235f, 0), Vec3(.055f, .027f, -.06f), Vec3(.07f, .1f, -.025f)})
    bear.AddPair(Ball(.027f, 6 * fineness).At(at).Paint(kFur));
  bear += Ball(.026f, 6 * fineness).At({0, .165f, -.06f}).Paint(kCream);
  bear.AddPair(Ball(.008f, 4 * fineness).At({.026f, .195f, -.066f}).Paint(kInk));
  // Too small to matter at the default fineness, where its triangles are saved.
  if (fineness > 1) bear += Ball(.009f, 4 * fineness).At({0, .173f, -.083f}).Paint(kInk);
  return bear;
}

Prop TableLamp(Tint foot) {
  Prop lamp;
  lamp += Lathe({{.05f, 0}, {.09f, .08f}, {.015f, .17f}, {.012f, .24f}}, 10).Paint(foot).With(kGlossy);
  // The gradient's heights are those of the placed shade, which spans .21 to .38, so they move
  // with it.
  lamp += Cone(.14f, .08f, .17f, 14).At({0, .21f, 0}).Gradient(0xfff8d6, .21f, 0xffd68c, .4f).With(kLampLight);
  return lamp;
}

Prop LeafyPlant(Tint pot) {
  Prop plant;
  plant += Lathe({{.11f, 0}, {.18f, .16f}, {.168f, .31f}, {.145f, .31f}, {.14f, .26f}}, 16).Paint(pot).With(kSatin);
  plant += Cone(.14f, .145f, .02f, 10).At({0, .25f, 0}).Paint(0x6b4030);
  const Vec3 root(0, .26f, 0);
  for (int i = 0; i < 10; ++i) {
    const Vec3 out = Outwards(i);
    // Leaves climb in a spiral that narrows. From the first to the last, the base goes from .13 to
    // .058 out and from .14 to .545 up, while the reach shrinks from .3 to .156 and the tip rises
    // more steeply.
    const Vec3 base = root + out * (.13f - i * .008f) + kUp * (.14f + i * .045f);
    const float reach = .3f - i * .016f;
    // The middle of the stem is pulled .02 inwards, which makes it bow. The leaf begins .01 below
    // the stem's end, so the two stay joined.
    plant += Stem({root, Lerp(root, base, .6f) - out * .02f, base}, .008f);
    plant += Leaf({base - kUp * .01f, base + out * reach * .45f + kUp * (.11f + i * .006f),
                   base + out * reach + kUp * (.08f + i * .025f)},
                  .085f, i % 2 ? kLeaf : Tint(0x6ccb72));
  }
  return plant;
}

Prop SmallPlant(Tint pot) {
  Prop plant;
  plant += Cone(.055f, .08f, .12f, 10).Paint(pot).With(kSatin);
  const Vec3 root(0, .11f, 0);
  for (int i = 0; i < 6; ++i) {
    const Vec3 out = Outwards(i);
    // All leaves spring from one point just below the rim. Early ones reach .19 out and .07 up,
    // the last .09 out and .24 up, so the outer ones spread and the inner ones stand.
    plant += Leaf(
        {root, root + out * .06f + kUp * (.1f + i * .01f), root + out * (.19f - i * .02f) + kUp * (.07f + i * .034f)},
        .036f, 0x62bf6e);
  }
  return plant;
}

Prop BookRow(int count, int seed) {
  Prop row;
  for (int i = 0; i < count; ++i) {
    // One of three heights. With seed 0 the row goes .2, .25, .225 and repeats. A negative seed
    // can give a negative remainder and so a book below .2.
    const float height = .2f + .025f * ((i * 5 + seed) % 3);
    const float x = .028f + i * .056f;
    row += Block({.051f, height, .17f}).At({x, height / 2, 0}).Paint(Candy(i + seed));
    // The label lies .002 in front of the spine at z = -.085, so the two surfaces don't coincide.
    row += Panel({.034f, .025f}).At({x, height * .75f, -.087f}).Paint(kCream);
  }
  row.EachShape([](Shape& shape) { shape.finish.occluded = false; });
  return row;
}

Prop BookPile(int count, int seed) {
  Prop pile;
  for (int i = 0; i < count; ++i) {
    const Vec3 turn(0, 30 * Scatter(i + seed) - 15, 0);
    const Vec3 at(0, .02f + .04f * i, 0);
    pile += Block({.22f, .04f, .16f}).Turn(turn).At(at).Paint(Candy(i * 2 + seed));
    // The pages are shifted within the book before both are turned alike. They show .0015 past the
    // cover at +x and .002 at the front, and stay hidden at -x, where the spine is.
    pile += Block({.205f, .024f, .16f}).At({.009f, 0, -.002f}).Turn(turn).At(at).Paint(kCream);
  }
  pile.EachShape([](Shape& shape) { shape.finish.occluded = false; });
  return pile;
}

Prop Blossom(float radius, Tint petals) {
  Prop flower;
  flower += Sheet(15, 1,
                  [=](float u, float v) {
                    // The reach swings five times in a full turn. Fifteen steps give each petal
                    // three: one at 1.05 of the radius and two at .75. At v = 0 all points meet in
                    // the centre.
                    const float reach = radius * v * (.85f + .2f * std::cos(5 * u * kTurn));
                    return Vec3(-reach * std::sin(u * kTurn), reach * std::cos(u * kTurn), 0);
                  })
                .Paint(petals)
                .With({.glow = .45f, .occluded = false, .twoSided = true});
  flower += Ball(radius * .3f, 5).Paint(kGold).With(kLampLight);
  return flower;
}

}  // namespace nayvo::bake
