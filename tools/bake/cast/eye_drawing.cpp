/*
 * Paints a pair of eyes as filled and stroked outlines. PaintEyes sets up a frame for each side,
 * mirrored so that +x leads away from the nose, and EyePainter draws in it without caring which
 * side it is on. Gaze and highlights are the exception: they must not be mirrored, so they are
 * multiplied by the side once more. Closed eyes are just a lash line, while open ones are built up
 * from the white, the iris, the shade and the lids.
 */
#include "bake/cast/eye_drawing.h"

#include <fmt/format.h>

namespace nayvo::bake {
namespace {

/// How one open eye is held.
struct Look {
  Vec2 gaze{0};
  float innerLid = 29;  ///< Heights that shape the upper lid, towards the nose and away from it.
  float outerLid = 31;
  float lowerLid = -27;
  float iris = 19.5f;
};

Look LookOf(Eyes eyes) {
  switch (eyes) {
    case Eyes::Half: return {.gaze = {0, -2}, .innerLid = 7, .outerLid = 10};
    case Eyes::Wide: return {.gaze = {0, 1}, .innerLid = 37, .outerLid = 37, .lowerLid = -31, .iris = 14};
    case Eyes::Narrow: return {.innerLid = 6, .outerLid = 24, .lowerLid = -21, .iris = 17.5f};
    case Eyes::Hearts: return {.innerLid = 34, .outerLid = 34, .lowerLid = -29};
    case Eyes::Teary: return {.innerLid = 33, .outerLid = 23, .iris = 21.5f};
    case Eyes::Right: return {.gaze = {9, 0}, .innerLid = 26, .outerLid = 28};
    case Eyes::Left: return {.gaze = {-9, 0}, .innerLid = 26, .outerLid = 28};
    case Eyes::Up: return {.gaze = {5, 7}, .innerLid = 32, .outerLid = 33, .iris = 18.5f};
    case Eyes::Down: return {.gaze = {0, -7}, .innerLid = 17, .outerLid = 19};
    default: return {};
  }
}

/// Paints one eye around the origin, with +x away from the nose.
class EyePainter {
 public:
  EyePainter(Picture& picture, Person person, float side)
      : picture_(picture), woman_(person == Person::Woman), side_(side) {}

  // The order matters for a wink: the eye on the negative side closes, and the other falls through
  // to the open one with the default look. What is left for the last line is the squeezed eye.
  void Paint(Eyes eyes) {
    if (eyes == Eyes::Shut) return PaintClosed(-19, -15);
    if (eyes == Eyes::Happy || (eyes == Eyes::Wink && side_ < 0)) return PaintClosed(17, 19);
    if (eyes != Eyes::Squeezed) return PaintOpen(eyes, LookOf(eyes));
    picture_.Stroke("M 27 13 Q 0 6 -21 -6 Q 4 -3 29 -12", 6, kInk);
  }

 private:
  void PaintOpen(Eyes eyes, const Look& look) {
    // Has no starting point, so that it can both close the outline of the white and be stroked
    // alone after "M 30 0". A lower lid of -27 gives "C 27 -26 -18 -28 -28 -8".
    const std::string lower = fmt::format("C 27 {} -18 {} -28 -8", look.lowerLid + 1, look.lowerLid - 1);
    const std::string white = fmt::format("M -28 -8 C -26 {} 24 {} 30 0 {} Z", look.innerLid, look.outerLid, lower);
    picture_.Fill(white, kWhite).Clipped(white, [&] {
      // The frame is mirrored on one side, and multiplying by the side cancels that for the gaze.
      // A gaze of 9 thus moves both irises the same way across the picture.
      const Vec2 centre(-1.5f + look.gaze.x * side_, look.gaze.y);
      if (eyes == Eyes::Hearts) {
        picture_.Placed({centre, {1, -1}}, [&] { picture_.Fill(HeartOutline(43), {0, 1}, 0xff4d79); });
      } else {
        PaintIris(centre, look.iris);
      }
      // The two control points of a cubic curve weigh 3/8 each at its midpoint, so this is roughly
      // the height of the lid there: (29 + 31) * .375 = 22.5. The lid's shadow fades out over the
      // 15 below it.
      const float lid = (look.innerLid + look.outerLid) * .375f;
      picture_.Wash({{0x5a3350, .42f}, {0, lid}, {0x5a3350, 0}, {0, lid - 15}});
      // The side keeps both highlights on the same flank of the picture, as if from one light.
      picture_.Dot(centre + Vec2(.36f * side_, .42f) * look.iris, look.iris * .3f, kWhite);
      picture_.Dot(centre - Vec2(.4f * side_, .45f) * look.iris, look.iris * .14f, kWhite.Faded(.9f));
      if (eyes == Eyes::Teary) picture_.Oval({0, -21}, {30, 10}, Tint(0xbfe9ff, .85f)).Oval({9, -15}, {6, 2}, kWhite);
    });
    // Drawn outside the clip, which would cut away the outer half of the line.
    picture_.Stroke("M 30 0 " + lower, 1.5f, {{0x8a4a40, .85f}, {30, 0}, {0x8a4a40, .1f}, {-20, 0}});
    PaintLashes(look.innerLid, look.outerLid, 1);
    // The crease moves about a third as far as the lid, so it stays visible above a half-closed
    // eye.
    picture_.Stroke(fmt::format("M -20 {} Q 0 {} 22 {}", 17 + look.innerLid * .3f, 27 + look.innerLid * .35f,
                                20 + look.outerLid * .3f),
                    1.4f, Tint(0xb86a58, .5f));
  }

  // Painted from back to front: a dark oval that remains as a rim 1.8 wide, the colour from deep
  // at the top to bright at the bottom, a glow low down, and the pupil at half size. A radius of
  // 19.5 gives a height of about 22.
  void PaintIris(Vec2 centre, float radius) {
    const Vec2 radii(radius, radius * 1.13f);
    const Vec2 rise(0, radius);
    const Tint deep = woman_ ? 0x17474a : 0x3d2119;
    const Tint bright = woman_ ? 0x58c9a8 : 0xc4833f;
    picture_.Oval(centre, radii, 0x35201f).Oval(centre, radii - 1.8f, {deep, centre + rise, bright, centre - rise});
    picture_.Glow(centre - rise * .7f, radii * Vec2(.7f, .38f), {woman_ ? 0xc5f7c8u : 0xffd08au, .7f});
    picture_.Oval(centre + Vec2(0, 1), radii * .5f, 0x1f1318);
  }

  // The sign of the height picks the shape: shut eyes sag and their lashes point down, happy ones
  // arch and point up.
  void PaintClosed(float inner, float outer) { PaintLashes(inner, outer, inner < 0 ? -1 : 1); }

  /// The line of the upper lid, thickest towards the outside. Her lashes flick up, or down when `flick` is -1.
  void PaintLashes(float inner, float outer, float flick) {
    // The flick also turns the thickness round. For shut eyes of hers the second edge lies at -15
    // - 9 = -24 on the outside, so the line grows downwards.
    const float weight = (woman_ ? 9 : 7) * flick;
    const std::string line = fmt::format("M -28 -8 C -26 {} 24 {} 30 0 L 32.5 1 C 27 {} -28 {} -28 -8 Z", inner, outer,
                                         outer + weight, inner + weight * .7f);
    picture_.Fill(line, kInk).Stroke(line, 1.4f, kInk);
    if (!woman_) return;
    picture_.Placed({{28, outer * .2f}, {1, flick}}, [&] { picture_.Fill("M -4 8 Q 6 5 14 11 Q 11 0 2 -5 Z", kInk); });
    picture_.Placed({{19, outer * .55f}, {1, flick}}, [&] { picture_.Fill("M -4 5 Q 6 5 12 11 Q 10 2 3 -1 Z", kInk); });
  }

  Picture& picture_;
  bool woman_;
  float side_;
};

}  // namespace

void PaintEyes(Picture& picture, Person person, Eyes eyes) {
  const Vec2 size = person == Person::Woman ? Vec2(1, 1.04f)
                    : person == Person::Man ? Vec2(.9f, .88f)
                                            : Vec2(.84f, .8f);
  const float spacing = person == Person::Woman ? 61 : 58;
  // The negative scale in x mirrors the second eye. The side is also handed to the painter, which
  // needs it to undo the mirroring where both eyes must agree.
  for (const float side : {1.f, -1.f}) {
    picture.Placed({{spacing * side, -19}, size * Vec2(side, 1)},
                   [&] { EyePainter(picture, person, side).Paint(eyes); });
  }
}

}  // namespace nayvo::bake
