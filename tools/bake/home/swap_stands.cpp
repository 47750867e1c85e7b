/*
 * Models four stands for swapping things and saves them with one shared footprint. Each builder
 * makes its body first, then has the same few wares laid on its top surface, whose height it
 * passes along as a plain number. That number has to follow when the top is moved or made thicker.
 * The stall and the cart also carry a roof, and their larger parts are built as props of their own
 * and put in place whole.
 */
#include "bake/home/piece.h"

namespace nayvo::bake {
namespace {

const PieceStyle kStandStyle{.footprint = {1.6f, 1}};

/// A few things to barter with.
void Stock(Prop& stand, float top) {
  // These two stand on their own y = 0, so `top` alone sets them on the surface. For the crate
  // that is .38 plus half of the lid's .04, hence .4.
  stand.Put(Teddy(), {-.22f, top, .08f}, {0, -15, 0}).Put(GiftBox(.14f, kLilac), {.22f, top, .08f}, {0, 20, 0});
  // A ball is centred on its position, so it is raised by its radius to rest on the surface.
  stand += Ball(.06f, 10).Wrap(pattern::Bars(kCream, kCoral, .5f), {3, 1}).At({.02f, top + .06f, -.12f}).With(kGlossy);
}

/// A striped roof whose front edge is scalloped.
Prop Awning(float width, Tint stripe) {
  // Odd, so that the first and last stripes both get the `stripe` colour.
  constexpr int kStripes = 7;
  const float each = width / kStripes;
  Prop awning;
  for (int i = 0; i < kStripes; ++i) {
    const float x = (i + .5f) * each - width / 2;
    const Tint cloth = i % 2 ? kCream : stripe;
    // The tilt lowers the front edge by about .1, to y = 0 and z = -.355, which is where the
    // scallops are hung.
    awning += Block({each, .02f, .74f}).Turn({-16, 0, 0}).At({x, .1f, 0}).Paint(cloth);
    // The half turn points the round end of the arch downwards. Its straight end reaches y = .005
    // and so meets the cloth.
    awning += Extrude(ArchOutline({each, .13f}), .02f, .004f).Turn({0, 0, 180}).At({x, -.06f, -.355f}).Paint(cloth);
  }
  awning.EachShape([](Shape& shape) { shape.With({.glow = .3f, .occluded = false}); });
  return awning;
}

Prop Crate() {
  Prop stand;
  stand += Block({.72f, .34f, .5f}).At({0, .17f, 0}).Paint(kWood.Darker(.35f));
  // The planks are .095 high and .125 apart, which leaves gaps of .03 where the darker block
  // behind them shows.
  for (float y : {.06f, .185f, .31f}) stand += Box({.76f, .095f, .54f}).At({0, y, 0}).Paint(kWood);
  stand += Box({.82f, .04f, .6f}).At({0, .38f, 0}).Paint(kWood.Lighter(.2f));
  Stock(stand, .4f);
  SeatTwo(stand, Pouf(.22f, .12f, kDenim), .68f);
  return stand;
}

Prop PlayTable() {
  Prop stand;
  stand += Legs({.66f, .4f}, .24f).Paint(kWood);
  stand += Box({.86f, .2f, .56f}, .025f).At({0, .32f, 0}).Paint(kCream);
  for (int i = 0; i < 3; ++i) {
    // Centres at -.27, 0 and .27 leave .03 between drawers. Each is sunk halfway into the front at
    // z = -.28, so only .015 stands out.
    stand += Box({.24f, .14f, .03f}).At({.27f * (i - 1), .32f, -.28f}).Paint(Candy(i));
    stand += Ball(.02f, 6).At({.27f * (i - 1), .32f, -.305f}).Paint(kWhite);
  }
  stand += Slab(RoundedOutline({.96f, .66f}, .16f), .46f, .045f).Paint(kMint);
  Stock(stand, .46f);
  SeatTwo(stand, Pouf(.19f, .28f, kRose), .72f);
  return stand;
}

Prop MarketStall() {
  Prop stand;
  // The direction across the bars has both an x and a z part, so the stripes appear on the sides
  // as well as the front. With x alone, each side would be a single colour.
  stand += Box({1.1f, .66f, .56f}, .02f)
               .At({0, .33f, 0})
               .Project(pattern::Bars(kMint, kCream, .5f), Vec3(0), {.2f, 0, .2f}, kUp);
  stand += Box({1.22f, .05f, .68f}).At({0, .68f, 0}).Paint(kWood);
  stand += Extrude(StarOutline(.16f), .03f).At({0, .36f, -.29f}).Paint(kGold).With(kBrass);
  // The posts run from .67, inside the counter, to 1.77, just below the sloping roof, which is at
  // about 1.78 there.
  stand.AddPair(Block({.045f, 1.1f, .045f}).At({.55f, 1.22f, .22f}).Paint(kWood));
  stand.Put(Awning(1.3f, kCoral), {0, 1.62f, 0});
  Stock(stand, .705f);
  stand.Put(GiftBox(.24f, kCoral), {.74f, 0, -.14f}, {0, 20, 0})
      .Put(GiftBox(.18f, kDenim), {-.72f, 0, -.2f}, {0, -15, 0});
  return stand;
}

Prop Wheel() {
  Prop wheel;
  wheel += Ring(.27f, .025f, 20, 5).Turn({90, 0, 0});
  // Each block is as long as the rim is wide and crosses the hub, so four of them at 45 degree
  // steps make eight spokes.
  for (int i = 0; i < 4; ++i) wheel += Block({.54f, .018f, .018f}).Turn({0, 0, 45 * i});
  wheel += Ball(.05f, 8);
  wheel.EachShape([](Shape& shape) { shape.Paint(kGold).With(kBrass); });
  return wheel;
}

Prop TreasureCart() {
  Prop cart;
  cart += Box({1.2f, .44f, .6f}, .03f).At({0, .52f, 0}).Paint(kLilac.Lighter(.2f)).With(kSatin);
  cart += Box({1.32f, .05f, .72f}).At({0, .76f, 0}).Paint(kCream);
  cart += Extrude(HeartOutline(.24f), .03f).At({0, .54f, -.31f}).Paint(0xff6f8d).With(kGlossy);
  // The height .295 is the rim's radius .27 plus its thickness .025, which brings the wheels down
  // to the floor.
  for (Vec2 at : {Vec2(-.44f, -.35f), Vec2(.44f, -.35f), Vec2(-.44f, .35f), Vec2(.44f, .35f)})
    cart.Put(Wheel(), {at.x, .295f, at.y});
  cart += Legs({1.1f, .5f}, .92f, .02f, 0).At({0, .78f, 0}).Paint(kGold).With(kBrass);
  // The profile closes at the top but is open beneath, so the canopy has to be two-sided to be
  // seen from below.
  cart += Lathe({{.5f, 0}, {.52f, .1f}, {.3f, .28f}, {.06f, .36f}, {0, .46f}}, 24)
              .Wrap(pattern::Bars(kCream, 0xff8fb8, .5f), {6, 1})
              .Scale({1.6f, 1, 1})
              .At({0, 1.62f, 0})
              .With({.glow = .25f, .occluded = false, .twoSided = true});
  cart += Extrude(StarOutline(.1f), .04f).At({0, 2.14f, 0}).Paint(kGold).With(kBrass);
  cart.Put(FairyLights({-.55f, 1.58f, -.28f}, {.55f, 1.58f, -.28f}, .14f, 7));
  Stock(cart, .785f);
  for (int i = 0; i < 3; ++i) {
    // For i = 0, 1, 2 the balloons rise through 1.22, 1.43 and 1.64 while x goes .84, .94, .84.
    // The strings share one knot on the cart and end at the balloons' centres, out of sight.
    const Vec3 balloon(.84f + .1f * (i % 2), 1.22f + .21f * i, -.34f + .1f * i);
    cart += String({.64f, .78f, -.3f}, balloon, 0);
    cart += Ball({.12f, .145f, .12f}, 10).At(balloon).Paint(Candy(i)).With(kGlossy);
  }
  return cart;
}

const Recipe kSwapStands("Entities/Furniture/swap stands", [](Output& out) {
  SavePiece(out, "2_trade_1", Crate(), kStandStyle);
  SavePiece(out, "2_trade_2", PlayTable(), kStandStyle);
  SavePiece(out, "2_trade_3", MarketStall(), kStandStyle);
  SavePiece(out, "2_trade_4", TreasureCart(), kStandStyle);
});

}  // namespace
}  // namespace nayvo::bake
