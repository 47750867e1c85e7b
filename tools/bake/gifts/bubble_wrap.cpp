// The sheets of bubble wrap, in the close-up's units. A sheet lies in the xz plane with its top towards +z.

#include "bake/kit/json.h"
#include "bake/kit/kit.h"

namespace nayvo::bake {
namespace {

constexpr float kRadius = .94f;
// This is the distance between centres. Two bubbles of radius .94 side by side leave a gap of .16.
// Rows lie .866 of it apart, about 1.77, and with the half-step shift the bubbles of adjoining
// rows are about 2.04 apart too.
constexpr float kSpacing = 2.04f;
// It names the node in the model and also begins the override paths in BubblesWithin, so the tints
// still find their nodes if it changes.
constexpr const char* kSkinNode = "Zvk120_Pop4_Pop@Change";
constexpr std::array<Tint, 6> kRainbow{0xff8fa8, 0xffb36b, 0xffe066, 0x8fe58a, 0x7fd0ff, 0xbba0ff};

/// A white bubble, which each sheet tints: whole, and as the crumpled skin that is left.
Prop Bubble() {
  Prop bubble;
  Prop& skin = bubble.Child(kSkinNode);
  Prop& whole = skin.Child("Whole");
  whole += Lathe({{1, 0}, {.96f, .35f}, {.62f, .72f}, {0, .8f}}, 20)
               .Scale(kRadius)
               .Gradient(0xd6cce0, 0, kWhite, .6f)
               .With({.gloss = .9f, .rim = .35f, .glow = .25f});
  whole.Child("Glint") += Ball({.3f, .04f, .16f}, 10).Turn({24, -38, 0}).At({-.31f, .64f, .36f}).With(kGlowing);
  // The sines sum to between -1.6 and 1.6, so adding 1.6 keeps that factor at or above 0. Both use
  // whole multiples of the angle, so the ripple meets itself where atan2 jumps from 180 to -180
  // degrees.
  const auto crumpled = [](Vec3 p) {
    const float angle = std::atan2(p.x, p.z);
    return p + kUp * (.1f * Bump(.55f, .3f, glm::length(Vec2(p.x, p.z))) *
                      (std::sin(angle * 7) + .6f * std::sin(angle * 3 + 1) + 1.6f));
  };
  Prop& flat = skin.Child("Flat");
  // The rings at .85, .6 and .35 share the height .02 with the middle. They leave the disc flat
  // and are there to give the warp points to move.
  flat += Lathe({{1, 0}, {.93f, .1f}, {.85f, .02f}, {.6f, .02f}, {.35f, .02f}, {0, .02f}}, 28, 0)
              .Scale(kRadius)
              .Warp(crumpled)
              .With({.gloss = .15f, .rim = 0, .glow = .35f});
  flat.active = false;
  return bubble;
}

// True if the point lies inside the outline and at least `margin` from its edges. An empty outline
// holds nothing.
bool Holds(const Outline& outline, Vec2 point, float margin) {
  bool inside = false;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 a = outline[i], edge = outline[(i + 1) % outline.size()] - a;
    // A repeated corner makes an edge without length, which would divide by zero in the next step.
    if (edge == Vec2(0)) continue;
    // The clamp keeps the nearest point on the edge itself rather than on the endless line through
    // it.
    if (glm::distance(point, a + edge * Clamp01(glm::dot(point - a, edge) / glm::dot(edge, edge))) < margin)
      return false;
    // A ray towards +x flips `inside` at each edge it crosses. A level edge fails the first test,
    // so edge.y is not zero in the division.
    if ((a.y > point.y) != (a.y + edge.y > point.y) && point.x < a.x + edge.x * (point.y - a.y) / edge.y)
      inside = !inside;
  }
  return inside;
}

Json Tinted(Tint tint) {
  return {{"MeshRenderer", {{"material", {{"_Color", {tint.red, tint.green, tint.blue, 1}}}}}}};
}

Json BubblesWithin(const Outline& outline) {
  Json bubbles = Json::array();
  for (int row = 7; row >= -7; --row) {
    // 9 - row runs from 2 to 16, so the index cannot go negative: row 7 takes colour 2 and row 3
    // takes colour 0.
    const Tint tint = kRainbow[(9 - row) % kRainbow.size()];
    for (int column = -4; column <= 4; ++column) {
      // For odd rows below the middle row % 2 is -1, which still counts as true, so they shift as
      // well. Row 1, column 0 lands at about (1.02, 1.77).
      const Vec2 at((column + (row % 2 ? .5f : 0)) * kSpacing, row * kSpacing * .866f);
      if (!Holds(outline, at, kRadius + .05f)) continue;
      bubbles.push_back({{"include", "Entities/Bubbles/Bubble"},
                         {"position", {at.x, .25, at.y}},
                         {"overrides",
                          {{kSkinNode + std::string("/Whole"), Tinted(tint)},
                           {kSkinNode + std::string("/Flat"), Tinted(tint.Lighter(.62f))}}}});
    }
  }
  return bubbles;
}

void SaveSheet(Output& out, const std::string& name, const Outline& outline, Tint rim) {
  std::vector<Vec3> edge;
  for (const Vec2 corner : outline) edge.emplace_back(corner.x, .2f, corner.y);
  // The rim is swept along a list of points, so the first corner has to come again at the end to
  // close it. The outline must not be empty.
  edge.push_back(edge.front());
  Prop sheet;
  sheet += Extrude(outline, .5f, .05f).Turn({90, 0, 0}).Paint(rim.Lighter(.8f)).With({.gloss = .1f, .glow = .5f});
  sheet += Sweep(edge, Profile(.3f), {.steps = static_cast<int>(edge.size()) * 2, .facing = [](Vec3) { return kUp; }})
               .Paint(rim)
               .With(kGlossy);
  const std::string path = "Entities/Bubbles/" + name;
  SaveModel(out, path, sheet);
  SaveJson(out, path, {{"model", path}, {"children", {{{"name", "con"}, {"children", BubblesWithin(outline)}}}}});
}

/// All are at most 15.4 wide, which the narrowest screen still shows.
const Recipe kBubbleWrap("bubble wrap", [](Output& out) {
  SaveModel(out, "Props/Bubble", Bubble());
  SaveSheet(out, "1001",
            PathOutline("M -73 -70 L -73 0 L -73 70 Q -73 98 -45 98 L 0 98 L 45 98 Q 73 98 73 70 L 73 0 L 73 -70 Q 73 "
                        "-98 45 -98 L 0 -98 L -45 -98 Q -73 -98 -73 -70 Z",
                        .1f),
            kDenim);
  SaveSheet(
      out, "1002",
      PathOutline("M 0 -88 C 30 -70 75 -30 75 30 C 75 100 16 96 0 64 C -16 96 -75 100 -75 30 C -75 -30 -30 -70 0 -88 Z",
                  .1f, 10),
      kRose);
  SaveSheet(out, "1003", OvalOutline({7.45f, 7.6f}, 40), kTeal);
  // An ice cream, and a bear.
  SaveSheet(out, "1004",
            PathOutline("M 0 -124 Q 10 -122 14 -108 Q 32 -60 52 -14 C 84 -8 80 36 62 44 C 68 90 30 102 0 102 C -30 102 "
                        "-68 90 -62 44 C -80 36 -84 -8 -52 -14 Q -32 -60 -14 -108 Q -10 -122 0 -124 Z",
                        .1f),
            kMustard);
  SaveSheet(out, "1006",
            PathOutline("M 0 -80 C 50 -80 75 -50 75 -8 Q 75 24 62 44 C 90 80 44 116 22 72 Q 0 78 -22 72 C -44 116 -90 "
                        "80 -62 44 Q -75 24 -75 -8 C -75 -50 -50 -80 0 -80 Z",
                        .1f, 8),
            kLilac);
});

}  // namespace
}  // namespace nayvo::bake
