// The four fizzy drinks, each with its bottle and its tint of the spray.

#include <span>

#include "bake/foods/food.h"
#include "bake/kit/json.h"
#include "bake/shake/shake_plan.h"

namespace nayvo::bake {
namespace {

// Turns a table of four drinks into bottle models, an entity for each, and particle files tinted
// with the drink's spray. A drink supplies its outline, colours and a function that draws its
// emblem; the foot, grip and lip are common to all, so every bottle fits the same hand. The
// outline is cut into short stretches before it is turned on the lathe, because the swelling morph
// moves points and can bend the glass only where it has some. Heights are measured from the middle
// of the grip.
struct Drink {
  const char* name;
  /// The outside, from the top of the grip to just below the lip.
  std::vector<Vec2> body;
  /// The game reddens the glass by taking out green and blue, so each has plenty of red.
  Tint glass;
  Tint label, cap;
  void (*emblem)(Picture&);
  bool corked = false;
  const char* spray;
};

constexpr float kLip = .255f;
constexpr float kLabelBottom = .066f, kLabelTop = .138f;

void GingerStar(Picture& label) { label.Fill(StarOutline(33), {0, 2}, kGold).Fill(StarOutline(17), {0, 2}, 0xff9a3c); }

void Cherries(Picture& label) {
  label.Stroke("M -15 10 Q -8 -16 6 -26 Q 8 -8 16 12", 4, kLeaf).Oval({17, -24}, {12, 6}, kLeaf);
  for (const float x : {-15.f, 16.f}) label.Dot({x, 13}, 15, 0xf2485e).Dot({x - 5, 8}, 4, 0xffc4cc);
}

void RosyHeart(Picture& label) { label.Fill(HeartOutline(58), {0, 2}, 0xf45fa6).Dot({-14, -9}, 5, 0xffd3e8); }

void LemonSlice(Picture& label) {
  label.Dot({0, 0}, 33, 0xffc92e).Dot({0, 0}, 28, kWhite).Dot({0, 0}, 25, 0xffe56b);
  for (int i = 0; i < 4; ++i) {
    // The steps are an eighth of a turn, and each line crosses the whole slice, so four lines make
    // eight segments.
    const Vec2 spoke = Vec2(std::cos(i * kTurn / 8), std::sin(i * kTurn / 8)) * 26.f;
    label.Line(-spoke, spoke, 3, kWhite);
  }
}

const Drink kDrinks[] = {
    {"Ginger",
     {{.045, .055}, {.045, .15}, {.02, .18}, {.016, .235}},
     0xf7a93c,
     kDenim,
     kDenim,
     GingerStar,
     false,
     "#FF9F3C"},
    {"Rose",
     {{.047, .055}, {.047, .135}, {.032, .17}, {.016, .21}, {.015, .235}},
     0xff9fc4,
     kLilac,
     kGold,
     RosyHeart,
     true,
     "#FF9FD0"},
    {"Cola",
     {{.044, .055}, {.046, .145}, {.036, .18}, {.018, .215}, {.016, .235}},
     0xc0602e,
     0xff8fbf,
     kCream,
     Cherries,
     false,
     "#D9904E"},
    {"Lemon",
     {{.049, .055}, {.049, .175}, {.036, .21}, {.016, .222}, {.016, .235}},
     0xccf09a,
     kTeal,
     0xffd84a,
     LemonSlice,
     false,
     "#8FEBDC"},
};

/// Printed on the front and on the back, so that either player sees it.
Picture Label(const Drink& drink) {
  Picture label(224, 112, drink.label);
  label.Rectangle({0, 0}, {224, 8}, kCream).Rectangle({0, 104}, {224, 8}, kCream);
  // The picture goes twice round the bottle, and its left and right edges meet there. An emblem
  // centred on each edge is cut in half, and the halves join into one whole emblem at each of the
  // two seams. Emblems are drawn about (0, 0), which Placed moves to the edge.
  for (const float x : {0.f, 224.f}) {
    label.Dot({x, 56}, 44, kCream);
    label.Placed({.at = {x, 56}}, [&] { drink.emblem(label); });
  }
  for (int i = 0; i < 7; ++i) label.Dot({68 + i * 14.5f, 28 + i * 37 % 60}, 4 + i % 3 * 2, kWhite.Faded(.7f));
  return label;
}

/// The belly balloons, while the grip still fits a hand and the neck its cap.
Vec3 Swollen(Vec3 point) {
  // Adds the squared radius of a ball's cross-section to the point's own squared distance from the
  // axis. At y = .128 a radius of .045 becomes about .097, and at .042 and .214 the ball has
  // shrunk to nothing, so the surface joins the unmoved part without a step. A point on the axis
  // between those heights would divide by zero; the profile meets the axis only at the foot and
  // inside the lip, beyond both.
  constexpr float kMiddle = .128f, kBall = .086f;
  const float ballSquared = kBall * kBall - (point.y - kMiddle) * (point.y - kMiddle);
  if (ballSquared <= 0) return point;
  const float swell = std::sqrt(1 + ballSquared / (point.x * point.x + point.z * point.z));
  return {point.x * swell, point.y, point.z * swell};
}

/// The profile with extra points along its straight stretches, which have to bend.
std::vector<Vec2> Subdivided(const std::vector<Vec2>& profile) {
  std::vector<Vec2> points{profile.front()};
  for (const Vec2 next : std::span(profile).subspan(1)) {
    const Vec2 last = points.back();
    // No step is longer than .014, and the original corners are kept: a stretch of .095 gives 6 +
    // 1 = 7 steps of about .0136. The profile must have at least one point.
    const int steps = static_cast<int>(glm::distance(last, next) / .014f) + 1;
    for (int i = 1; i <= steps; ++i) points.push_back(glm::mix(last, next, static_cast<float>(i) / steps));
  }
  return points;
}

void AddGlass(Prop& glass, const Drink& drink) {
  // The foot is .06 below the origin and not the full .066, which leaves room for the coaster's
  // disc, .006 thick.
  constexpr float kFoot = -shake::kGripHeight + .006f;
  std::vector<Vec2> profile{{0, kFoot}, {.042, kFoot}, {.042, -.045}, {.031, -.025}, {.031, .03}};
  profile.insert(profile.end(), drink.body.begin(), drink.body.end());
  profile.insert(profile.end(), {{.021, .24}, {.021, .25}, {.016, kLip}, {.011, kLip}, {0, .245}});
  glass += Lathe(Subdivided(profile), 24)
               .Gradient(drink.glass, .05f, drink.glass.Lighter(.22f), kLip)
               .With({.gloss = .8f, .rim = .3f, .glow = .3f, .receive = .4f});
  const float radius = std::max(drink.body[0].x, drink.body[1].x) + .003f;
  glass += Sheet(28, 8, [=](float u, float v) { return Around(u, radius, glm::mix(kLabelTop, kLabelBottom, v)); })
               .Wrap(Label(drink), {2, 1})
               .With({.gloss = .2f, .glow = .3f, .receive = .4f});
  glass.morphs.push_back({"Swell", Swollen});
}

Shape Cap(const Drink& drink) {
  if (drink.corked)
    return Lathe({{.022, -.03}, {.023, -.002}, {.017, .004}, {.028, .016}, {.022, .034}, {0, .037}}, 20);
  return Fluted(Lathe({{.027, -.016}, {.023, .001}, {.02, .005}, {0, .006}}, 48, 0), 12, .05f);
}

Prop Bottle(const Drink& drink) {
  Prop bottle;
  AddGlass(bottle.Child("Glass"), drink);
  bottle.Child("Cap", kUp * kLip) += Cap(drink).Paint(drink.cap).With(kGlossy);
  bottle.Child("FirePoint", kUp * kLip);
  return bottle;
}

const Recipe kBottles("Entities/Shake", [](Output& out) {
  int number = 0;
  for (const Drink& drink : kDrinks) {
    const std::string name = drink.name;
    SaveModel(out, "Props/Shake/" + name, Bottle(drink));
    // The number is the drink's place in kDrinks, so reordering the table renumbers the entities.
    SaveJson(out, "Entities/Shake/pingzi_0" + std::to_string(++number),
             {{"model", "Props/Shake/" + name}, {"BottleControl", Json::object()}});
    for (const std::string effect : {"Jet", "Splash", "Drips", "Foam"}) {
      Json tinted = {{"include", "Particles/Shake/" + effect}};
      tinted["overrides"]["Drink"]["ParticleSystem"]["colors"] = Json::array({drink.spray});
      SaveJson(out, "Particles/Shake/" + name + effect, tinted);
    }
  }
});

}  // namespace
}  // namespace nayvo::bake
