// The table of the slap game, its papers and the player's arm.

#include "bake/foods/food.h"
#include "bake/home/trinkets.h"
#include "bake/party/player_arm.h"
#include "bake/party/slap_plan.h"

namespace nayvo::bake {
namespace {

// Everything is placed from the planned table top, so the table stays level with the papers and
// hands that use the same height.
Prop Table() {
  const Vec3 middle(0, slap::kTop, -.72f);
  Prop table;
  // The slab is .06 thick and its centre is lowered by half of that, which puts its upper face
  // exactly at kTop.
  table += Box({1.7, .06, 1.04}, .03f)
               .At(middle - Vec3(0, .03f, 0))
               .Project(pattern::Gingham(kCream, 0xb9a4ee), Vec3(0), kRight * .13f, kForward * .13f);
  table += Box({.7, .008, .52}, .004f).At({0, slap::kTop - .002f, -.49f}).Paint(kWhite);
  // Its face is .001 above the white mat's, so the two do not flicker. Being .035 smaller each
  // way, it leaves a white border of .0175.
  table += Box({.665, .008, .485}, .004f)
               .At({0, slap::kTop - .001f, -.49f})
               .Project(pattern::Dots(0xffdcd0, 0xffeee6), Vec3(0), kRight * .07f, kForward * .07f);
  table.Put(Tulips(kTeal), {-.56f, slap::kTop, -.36f}, Vec3(0), .8f);
  table.Put(Mug(kCoral), {.52f, slap::kTop, -.36f});
  return table;
}

/// An upturned cake case with a question mark.
Prop Paper(Tint tint) {
  constexpr float kHeight = slap::kPaperHeight;
  Prop paper;
  Prop& cup = paper.Child("Cup");
  // The height is shared with her slap, whose hand lands at the top of this cup.
  cup += Fluted(Lathe({{.086, .003}, {.08, .02}, {.056, kHeight - .008}, {.05, kHeight}}, 72, 0), 18, .04f)
             .Gradient(tint, 0, tint.Lighter(.35f), kHeight);
  cup += Cylinder(.053f, .008f, .003f, 20).At({0, kHeight - .006f, 0}).Paint(tint.Lighter(.6f));
  Picture mark(64, 64);
  mark.Text("?", {32, 32}, 64, tint.Darker(.55f));
  // Laid flat and lifted .003 clear of the top.
  cup += Panel({.075, .075}).Wrap(mark).Turn({90, 0, 0}).At({0, kHeight + .003f, 0}).With(kDecal);
  return paper;
}

const Recipe kProps("Props/Slap", [](Output& out) {
  SaveModel(out, "Props/Slap/Table", Table());
  constexpr Tint kTints[slap::kPapers] = {0xff8fbf, 0xffcb47, 0x6cbcf7, 0x6fd6a8, 0xb08cf2, 0xff957a};
  for (int i = 0; i < slap::kPapers; ++i) SaveModel(out, "Props/Slap/Paper" + std::to_string(i), Paper(kTints[i]));
  SaveModel(out, "Props/Slap/Arm", PlayerArm());
  // Made on the same 128 by 128 layout as the healthy skin on the arm, so it fits the same
  // mapping.
  SavePicture(out, "Props/Slap/SoreSkin", HandSkin(true));
});

}  // namespace
}  // namespace nayvo::bake
