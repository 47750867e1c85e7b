#include "bake/home/piece.h"

namespace nayvo::bake {
namespace {

constexpr Tint kPenInk = 0x6746c4;

/// Its tip is the origin, and its barrel runs up.
Prop FeltPen() {
  Prop pen;
  pen += Lathe({{0, 0}, {.004f, .002f}, {.006f, .018f}}, 12).Paint(kPenInk);
  pen += Lathe({{.006f, .017f}, {.008f, .018f}, {.013f, .04f}, {.013f, .05f}}, 16).Paint(kChina).With(kGlossy);
  pen += Cylinder(.015f, .11f, .004f, 16).At({0, .045f, 0}).Paint(kLilac).With(kGlossy);
  for (const float height : {.065f, .08f}) pen += Ring(.0145f, .002f, 16, 5).At({0, height, 0}).Paint(kCream);
  pen += Cylinder(.017f, .05f, .009f, 16).At({0, .14f, 0}).Paint(kPenInk).With(kGlossy);
  return pen;
}

/// At the head of the sofa, with what she was doing before she dozed off.
Prop SideTable() {
  constexpr float kTop = .62f;
  Prop table;
  table += Legs({.28f, .28f}, kTop - .03f).Paint(kWood);
  table += Disc(.28f, kTop).Paint(kCream);
  table.Put(TableLamp(kCoral), {.03f, kTop, .1f}, Vec3(0), 1.25f).Put(Mug(kTeal), {-.1f, kTop, -.15f});
  table.Put(BookPile(3, 1), {.02f, 0, -.48f}, {0, 25, 0}, 1.2f);
  BakeOcclusion(table, kRoomOcclusion);
  return table += FloorShadow(Vec2(.5f));
}

const Recipe kNapProps("Props/Nap", [](Output& out) {
  SaveModel(out, "Props/FeltPen", FeltPen());
  SaveModel(out, "Props/NapTable", SideTable());

  Prop pillow;
  pillow += Box({.44f, .12f, .5f}, .06f, .035f)
                .Project(pattern::Dots(0xfff0b8, kWhite), Vec3(0), kRight * .11f, kForward * .11f);
  SaveModel(out, "Props/NapPillow", pillow);
});

}  // namespace
}  // namespace nayvo::bake
