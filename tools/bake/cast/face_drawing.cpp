/*
 * Paints the flat pictures that make up a face: eyes, mouth, blush and the skin in its several
 * complexions. Each drawing function hands a painter to a `FaceArea`, whose `Draw` sizes the
 * picture and maps millimetres with y up onto its pixels. The head lays the finished pictures on
 * with the same areas, so moving or resizing an area moves both the drawing and its place on the
 * model.
 */
#include "bake/cast/face_drawing.h"

#include "bake/cast/eye_drawing.h"
#include "bake/cast/mouth_drawing.h"

namespace nayvo::bake {
namespace {

constexpr float kFeatureDetail = 2.25f;
constexpr Tint kBlush = 0xff6f7d;
constexpr Tint kCrease = 0xc9806c;

void OnBothSides(Picture& picture, const std::function<void()>& draw) {
  // The second pass mirrors x, so `draw` describes the +x side alone.
  for (const float side : {1.f, -1.f}) picture.Placed({.scale = {side, 1}}, draw);
}

void PaintDeepBlush(Picture& picture) {
  OnBothSides(picture, [&] {
    picture.Glow({76, -61}, {36, 25}, kBlush.Faded(.7f));
    for (const float x : {64.f, 75.f, 86.f}) picture.Line({x - 2, -66}, {x + 2, -57}, 2, Tint(0xe8506a, .7f));
  });
}

void PaintComplexion(Picture& skin, Complexion complexion) {
  switch (complexion) {
    case Complexion::Normal: break;
    case Complexion::Hot:
      skin.Glow({0, -50}, {200, 170}, {0xff4a3c, .72f});
      OnBothSides(skin, [&] { skin.Glow({80, -62}, {48, 36}, {0xf5303a, .6f}); });
      break;
    case Complexion::Queasy:
      skin.Glow({0, 40}, {170, 120}, {0xa9b4f5, .85f});
      // The outer lines stop higher than the middle one: at x = 16 the lower end is 4 + 11.2 =
      // 15.2, at x = 0 it is 4.
      for (const float x : {-16.f, 0.f, 16.f})
        skin.Line({x, 44}, {x, 4 + std::abs(x) * .7f}, 2.6f, Tint(0x6f74cf, .7f));
      break;
    case Complexion::Shy:
      skin.Glow({0, -54}, {150, 50}, kBlush.Faded(.4f));
      PaintDeepBlush(skin);
      break;
  }
}

}  // namespace

Picture FaceArea::Draw(float pixelsPerMillimetre, const std::function<void(Picture&)>& draw) const {
  Picture picture(size.x * pixelsPerMillimetre, size.y * pixelsPerMillimetre);
  // Negative y turns the picture the right way up. For the cheeks at 1.5, the picture is 342 by 84
  // and the offset is (171, 42 - 90) = (171, -48), so y = -60 lands on row 90 - 48 = 42, the
  // middle.
  const Vec2 scale = picture.Size() / size * Vec2(1, -1);
  return picture.Placed({picture.Size() / 2.f - centre * scale, scale}, [&] { draw(picture); });
}

FaceArea MouthArea(Person person) {
  const float height = person == Person::Woman ? -99 : person == Person::Man ? -103 : -114;
  return {{0, height}, {104, 64}};
}

Picture DrawEyes(Person person, Eyes eyes) {
  return kEyesArea.Draw(kFeatureDetail, [&](Picture& picture) { PaintEyes(picture, person, eyes); });
}

Picture DrawMouth(Person person, Mouth mouth) {
  const FaceArea area = MouthArea(person);
  return area.Draw(kFeatureDetail, [&](Picture& picture) {
    // Mouths reach further down than up, so the line of the lips sits 10 above the middle of the
    // area, leaving 22 above it and 42 below.
    picture.Placed({area.centre + Vec2(0, 10), Vec2(1.04f)}, [&] { PaintMouth(picture, person, mouth); });
  });
}

Picture DrawBlush() { return kCheeksArea.Draw(1.5f, PaintDeepBlush); }

Picture DrawSkin(const Figure& figure, Complexion complexion) {
  const bool woman = figure.person == Person::Woman;
  return kSkinArea.Draw(1.28f, [&](Picture& skin) {
    skin.Wash(figure.skin).Glow({0, -53}, {19, 15}, {0xff8f78, .5f});
    OnBothSides(skin, [&] {
      skin.Glow({82, -63}, {42, 29}, kBlush.Faded(woman ? .46f : .26f));
      skin.Glow({66, 0}, {40, 22}, {0xd9806f, woman ? .36f : .16f});
      // This leaves the lambda for one side, not `DrawSkin`, so the strokes after the block are
      // still painted.
      if (figure.person != Person::Father) return;
      skin.Stroke("M 92 -22 L 102 -19 M 91 -30 L 100 -34 M 48 -45 Q 62 -51 77 -44", 2, kCrease.Faded(.6f));
      skin.Stroke("M 0 74 Q 20 75 38 70 M 0 63 Q 14 64 26 61", 2, kCrease.Faded(.45f));
    });
    skin.Stroke("M -8 -64 Q 0 -69 8 -64", 2.2f, Tint(0xe08268, .55f));
    PaintComplexion(skin, complexion);
  });
}

}  // namespace nayvo::bake
