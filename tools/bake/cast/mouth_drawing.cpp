/*
 * Paints one mouth for a given person and expression. `Paint` chooses an outline, and the helpers
 * turn it into an open mouth with throat, tongue and teeth, a closed one with a line over the
 * lips, or a pucker. The person decides the colours and the weight of the lips. Everything is
 * painted over what the picture already holds, so the order of the strokes decides what stays
 * visible.
 */
#include "bake/cast/mouth_drawing.h"

namespace nayvo::bake {
namespace {

constexpr Tint kThroat = 0x7a2233;
constexpr Tint kTongue = 0xff8790;
constexpr Tint kTongueEdge = 0xd9506a;
// Puts the lower edge of the teeth at 40, far above the outline that uses it, so the clipping
// removes them entirely.
constexpr float kNoTeeth = 40;

class MouthPainter {
 public:
  MouthPainter(Picture& picture, Person person)
      : picture_(picture),
        woman_(person == Person::Woman),
        lip_(woman_ ? 0xe85a68 : 0xb96a58),
        line_(woman_ ? 0xa8384a : 0x8a4034) {}

  void Paint(Mouth mouth) {
    switch (mouth) {
      case Mouth::Smile: return Closed("M -25 3 Q 0 -13 25 3", {0, -5}, 1);
      case Mouth::Grin: return Open("M -29 5 Q 0 -3 29 5 C 23 -11 12 -18 0 -18 C -12 -18 -23 -11 -29 5 Z", -7, -21);
      case Mouth::Laugh: return Open("M -30 7 Q 0 1 30 7 C 27 -14 14 -27 0 -27 C -14 -27 -27 -14 -30 7 Z", -4, -26);
      case Mouth::Ah: return Open("M -20 1 Q 0 5 20 1 C 21 -14 10 -23 0 -23 C -10 -23 -21 -14 -20 1 Z", -3, -24);
      case Mouth::Oh: return Open("M 0 4 C 15 4 15 -21 0 -21 C -15 -21 -15 4 0 4 Z", kNoTeeth, -24);
      case Mouth::Flat: return Closed("M -16 -5 Q 0 -6 16 -4", {0, -5}, .8f);
      case Mouth::Frown: return Closed("M -19 -11 Q 0 3 19 -11", {0, -4.5f}, .8f);
      case Mouth::Wail:
        return Open("M -28 -19 C -26 12 26 12 28 -19 C 28 -30 14 -23 0 -23 C -14 -23 -28 -30 -28 -19 Z", -2, -25);
      case Mouth::Yuck:
        Open("M -27 -14 C -24 2 -12 5 0 3 C 12 8 24 6 28 -9 Q 27 -15 16 -12 Q 0 -9 -14 -15 Q -25 -20 -27 -14 Z", -1,
             -30);
        // The tongue is painted after `Open` has finished its clipping, so it can hang out over
        // the lower lip.
        return Tongue(-7);
      case Mouth::Pant: Open("M -24 -6 C -22 11 22 11 24 -6 C 26 -28 -26 -28 -24 -6 Z", 1, -30); return Tongue(-13);
      case Mouth::Kiss: return Pucker();
      case Mouth::Chew:
        return Closed("M -12 -3 Q 0 -9 12 -3 M -15 2 Q -12 -3 -17 -8 M 15 2 Q 12 -3 17 -8", {0, -6}, .6f);
      case Mouth::Smirk: return Closed("M -19 -4 Q 8 -12 27 7 M 24 9 L 30 5", {2, -5.5f}, .85f);
      case Mouth::Grimace:
        // Teeth down to -30 fill the whole opening with white, and a tongue centred at -60 falls
        // outside the clip. The stroke that follows parts the upper row from the lower.
        Open("M -25 -2 Q 0 5 25 -2 Q 32 -10 26 -17 Q 0 -13 -26 -17 Q -32 -10 -25 -2 Z", -30, -60);
        picture_.Stroke("M -27 -9 Q 0 -5 27 -9", 1.2f, Tint(0xd0a8b0));
        return;
      case Mouth::Wavy: return Closed("M -23 -7 Q -16 1 -10 -5 Q -5 -10 0 -5 Q 5 0 10 -5 Q 16 -11 23 -4", {0, -5}, .7f);
    }
  }

 private:
  /// The teeth come down to `teeth`, and the tongue is centred at `tongue`.
  void Open(std::string_view path, float teeth, float tongue) {
    // The lip is stroked first, and the throat then covers the inner half of that stroke, so a
    // width of 5 shows as 2.5 around the opening. The teeth come last because they overlap the
    // tongue. Their oval has its centre 24 above `teeth` and a half-height of 24, which puts its
    // lower edge exactly at `teeth`.
    picture_.Stroke(path, woman_ ? 5 : 2.6f, lip_).Fill(path, kThroat).Clipped(path, [&] {
      picture_.Oval({1, tongue}, {17, 11}, kTongue).Oval({0, teeth + 24}, {58, 24}, kWhite);
    });
  }

  // `fullness` narrows the lips without touching the line between them. At .8 the lips span 16 to
  // each side instead of 20, which matches the flat mouth's line.
  void Closed(std::string_view path, Vec2 middle, float fullness) {
    picture_.Placed({middle, {fullness, 1}}, [&] {
      if (!woman_) {
        picture_.Stroke("M -7 -8 Q 0 -10.5 7 -8", 2, lip_.Faded(.45f));
        // Leaves just the lambda. The line of the mouth is still drawn below.
        return;
      }
      picture_.Fill("M -20 4 Q -8 3 -4 5 L 0 3.6 4 5 Q 8 3 20 4 C 12 -13 -12 -13 -20 4 Z", 0xf2787f);
      picture_.Oval({2, -4.5f}, {4.5f, 1.2f}, kWhite.Faded(.5f));
    });
    picture_.Stroke(path, woman_ ? 2.4f : 2.9f, line_);
  }

  // The path starts at y = 0 and hangs downwards, so `root` is the height at which the tongue
  // leaves the mouth.
  void Tongue(float root) {
    constexpr std::string_view kPath = "M -11 0 Q 1 4 13 1 C 17 -25 -12 -27 -11 0 Z";
    picture_.Placed({{0, root}}, [&] {
      picture_.Fill(kPath, kTongue).Stroke(kPath, 1.4f, kTongueEdge).Stroke("M 1 0 L 1.5 -11", 1.5f, kTongueEdge);
    });
  }

  void Pucker() {
    // The heart is drawn with y reversed and its origin 6 below the line of the lips. The dark
    // opening goes on top of it.
    picture_.Placed({{0, -6}, {1, -1}}, [&] { picture_.Fill(HeartOutline(23), {0, 0}, lip_); });
    picture_.Oval({0, -4.5f}, {5, 2}, kThroat);
  }

  Picture& picture_;
  // Must stay declared before the two tints, whose initializers read it.
  bool woman_;
  Tint lip_, line_;
};

}  // namespace

void PaintMouth(Picture& picture, Person person, Mouth mouth) { MouthPainter(picture, person).Paint(mouth); }

}  // namespace nayvo::bake
