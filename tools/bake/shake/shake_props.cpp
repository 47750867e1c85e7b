// The table of the bottle game, and the foam that ends up on her face.

#include "bake/cast/head.h"
#include "bake/foods/food.h"
#include "bake/home/trinkets.h"
#include "bake/shake/shake_plan.h"

namespace nayvo::bake {
namespace {

/// Waits in vain for the drink, with a straw in it.
Prop Tumbler(Tint glaze) {
  Prop tumbler;
  tumbler += Lathe({{0, 0}, {.03, 0}, {.04, .1}, {.036, .1}, {.028, .02}, {0, .02}}, 20, 0)
                 .Gradient(glaze, 0, glaze.Lighter(.4f), .1f)
                 .With(kGlossy);
  tumbler += Ring(.038f, .004f, 20, 6).At({0, .1, 0}).Paint(kCream);
  // The straw starts on the inner floor at .02, leans past the rim at .1 and bends over above it.
  // Turning the tumbler half round swings that end to the other side.
  tumbler += Rod({{-.01, .02, 0}, {.018, .13, 0}, {.028, .152, 0}, {.055, .162, 0}}, .0045f)
                 .Project(pattern::Stripes(kWhite, kCoral, .5f), Vec3(0), kRight, kUp * .022f);
  return tumbler;
}

void AddCoaster(Prop& table, Vec3 bottlePlace, Tint tint) {
  // Only x and z come from the bottle's place, whose y is the middle of the grip and not the table
  // top.
  const Vec3 place(bottlePlace.x, shake::kTop, bottlePlace.z);
  table += Extrude(FlowerOutline(.095f, 10), .006f, .002f).Turn({90, 0, 0}).At(place + kUp * .002f).Paint(kWhite);
  table += Cylinder(.062f, .006f, .002f).At(place).Paint(tint);
}

Prop Table() {
  constexpr float kRadius = .72f;
  // Puts the near edge at z = -.2, in front of her. The top is stretched only along x, to 1.08 on
  // either side, so that edge stays put. The cylinder grows upwards from its origin, which is why
  // it is lowered by its own thickness below.
  const Vec3 middle(0, shake::kTop, -kRadius - .2f);
  Prop table;
  table += Cylinder(kRadius, .06f, .025f, 48)
               .Scale({1.5, 1, 1})
               .At(middle - kUp * .06f)
               .Project(pattern::Gingham(kCream, 0x7cc4f2), Vec3(0), kRight * .13f, kForward * .13f);
  AddCoaster(table, shake::kMiddle, kRose);
  AddCoaster(table, shake::kNear, kGold);
  table.Put(Tumbler(0xff8fbf), {-.33, shake::kTop, -.55}, {0, 180, 0});
  table.Put(Tumbler(kTeal), {-.19, shake::kTop, -.7}, {0, 180, 0});
  table.Put(FruitBowl(), {-.36, shake::kTop, -.33}, Vec3(0), .6f);
  return table;
}

/// A beard of lather, a dab on the nose and a dollop in her hair. In the space of her node "Face".
Prop Foam() {
  Prop foam;
  const auto lather = [&](Vec3 middle, float radius, int blobs) {
    for (int i = 0; i < blobs; ++i) {
      // Each blob is .382 of a turn on from the last, the golden angle, and the square root
      // spreads them evenly over the disc without rows. With 8 blobs the sizes fall from .72 to
      // about .46 of the radius, so the lather thins towards its edge. The ring lies in x and z,
      // so z is used as height, flattened to .6.
      const Vec3 offset = Around(i * .382f, radius * std::sqrt(static_cast<float>(i) / blobs), 0);
      foam += Ball(radius * (.72f - .3f * i / blobs), 8)
                  .At(middle + Vec3(offset.x, offset.z * .6f, 0))
                  .Paint(0xfffdf6)
                  .With({.gloss = .3f, .glow = .7f, .receive = 0});
    }
  };
  const auto onSkin = [](float x, float y) { return OnFace(Person::Woman, {x, y}, .004f); };
  lather(onSkin(0, -.138f) - kUp * .012f, .036f, 8);
  for (const float side : {-1.f, 1.f}) {
    lather(onSkin(side * .05f, -.12f), .028f, 6);
    lather(onSkin(side * .086f, -.088f), .018f, 4);
  }
  lather(onSkin(.002f, -.042f), .012f, 3);
  // These two are placed outright and not through onSkin, since they sit in her hair and not on
  // her face.
  lather({-.02, .155, .11}, .056f, 9);
  lather({-.095, .105, .11}, .028f, 5);
  return foam;
}

const Recipe kProps("Props/Shake", [](Output& out) {
  SaveModel(out, "Props/Shake/Table", Table());
  SaveModel(out, "Props/Shake/Foam", Foam());
});

}  // namespace
}  // namespace nayvo::bake
