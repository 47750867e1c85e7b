// The sugar candies, in the close-up's units. They are drawn facing -z like any prop, and then laid down so that
// their face is +y and their top is -z, which is how the game holds them.

#include "bake/kit/json.h"
#include "bake/kit/kit.h"
#include "game/minigames/cutt_sugar/cutt_sugar_path.h"

namespace nayvo::bake {
namespace {

constexpr float kRadius = 7.7f;
constexpr float kThickness = .8f;
constexpr int kOuterPieces = 9;
constexpr int kInnerPieces = 3;
/// The game moves the toothpick and lifts the shape by fixed amounts of their parents' units.
constexpr float kPathScale = 1.9f;
constexpr float kPiecesScale = 30;
const Vec3 kLaidDown{90, 180, 0};

Picture Glaze() {
  Picture glaze(512, 512, 0xe89a3c);
  glaze.Glow({236, 226}, {300, 300}, 0xffd27a);
  for (int i = 0; i < 260; ++i)
    glaze.Dot({512 * Scatter(i), 512 * Scatter(i + 300)}, 1 + 2 * Scatter(i + 600),
              Tint(i % 2 ? 0xfff0c0 : 0xc9772a, .4f));
  for (const float x : {-42.f, 42.f}) {
    glaze.Oval({256 + x, 246}, {10, 14}, 0x7a3c1c)
        .Dot({259 + x, 240}, 4, kWhite)
        .Oval({256 + x * 1.55f, 274}, {15, 9}, Tint(0xff6f7d, .6f));
  }
  return glaze.Stroke("M 238 268 Q 256 290 274 268", 6, 0x7a3c1c);
}

Shape Slab(const Outline& outline, const Picture& glaze) {
  return Extrude(outline, kThickness, .001f)
      .Project(glaze, Vec3(0), kRight * 2.f * kRadius, kUp * 2.f * kRadius)
      .With({.gloss = .15f, .rim = 0, .glow = .45f});
}

/// The outline from the cut line out to the rim, for a line that runs clockwise.
Outline OuterOutline(Outline line) {
  const auto angleOf = [](Vec2 point) { return glm::degrees(std::atan2(point.y, point.x)); };
  const float from = angleOf(line.back());
  const float turn = DeltaAngle(from, angleOf(line.front()));
  for (int i = 0; i <= 8; ++i) line.emplace_back(AngleAxis(from + turn * i / 8, kForward) * kRight * kRadius);
  return line;
}

Prop Tin() {
  Prop tin;
  tin += Lathe({{9.3f, -1}, {9.75f, .35f}, {9.4f, .35f}, {9.2f, -.45f}, {0, -.45f}}, 56, 0)
             .Gradient(0xbfe6e0, -.5f, 0x7fd4c4, .3f)
             .With({.gloss = .15f, .glow = .3f});
  tin += Ring(9.6f, .3f, 56).At({0, .35f, 0}).Paint(kTeal).With(kGlossy);
  return tin;
}

class Candy {
 public:
  /// `corners` run clockwise round the shape.
  explicit Candy(const Outline& corners) {
    std::vector<Vec3> points;
    for (const Vec2 corner : corners) points.emplace_back(corner, 0);
    points.push_back(points.front());
    for (const Vec3 point : CuttSugarPath::CreatCurve(points)) line_.emplace_back(point);
    links_.resize(line_.size(), Json::object());
    pieces_.scale = Vec3(kPiecesScale);
    for (int i = 0; i < kOuterPieces; ++i) AddOuterPiece(i);
    for (int i = 0; i < kInnerPieces; ++i) AddInnerPiece(i);
    pieces_.EachShape([](Shape& shape) { shape.Turn(kLaidDown).Scale(1 / kPiecesScale); });
  }

  void Save(Output& out, const std::string& path) const {
    Prop model = Tin();
    model.Child(pieces_);
    SaveModel(out, path, model);
    Json nodes{{{"name", "Toothpick"}, {"include", "Entities/CuttSugar/Toothpick"}}};
    for (size_t i = 0; i < line_.size(); ++i) {
      const Vec3 at = FromEuler(kLaidDown) * Vec3(line_[i], -kThickness / 2) / kPathScale;
      const std::string name =
          CuttSugarPath::NodeName(i, links_[i].contains("cutdownPice"), links_[i].contains("finishRightPice"));
      nodes.push_back({{"name", name}, {"position", ToJson(at)}, {"CuttSugarPoint", links_[i]}});
    }
    const Json movePath{{"name", "MovePath"},
                        {"scale", kPathScale},
                        {"CuttSugarModel", {{"tranYaQian", "Toothpick"}}},
                        {"children", nodes}};
    SaveJson(out, path, {{"model", path}, {"children", {movePath}}});
  }

 private:
  size_t Boundary(int piece, int pieces) const { return (line_.size() - 1) * piece / pieces; }
  Outline Stretch(int piece, int pieces) const {
    return {line_.begin() + Boundary(piece, pieces), line_.begin() + Boundary(piece + 1, pieces) + 1};
  }

  /// It breaks off when the cut has passed it.
  void AddOuterPiece(int index) {
    const std::string name = "Outer" + std::to_string(index);
    pieces_.Child(name) += Slab(OuterOutline(Stretch(index, kOuterPieces)), glaze_);
    links_[Boundary(index + 1, kOuterPieces)]["cutdownPice"] = "../../Pieces/" + name;
  }

  /// It counts as soon as the cut has begun, so that the whole shape falls apart at a crack.
  void AddInnerPiece(int index) {
    Outline outline = Stretch(index, kInnerPieces);
    std::vector<Vec3> groove;
    for (const Vec2 point : outline) groove.emplace_back(point, 0);
    outline.emplace_back(0);
    const std::string name = "Inner" + std::to_string(index);
    Prop& piece = pieces_.Child(name);
    piece += Slab(outline, glaze_);
    piece += Rod(groove, .2f, 6).Scale({1, 1, 2.5f}).Paint(0xa85a22).With(kSatin);
    links_[index]["finishRightPice"] = "../../Pieces/" + name;
  }

  Picture glaze_ = Glaze();
  Outline line_;
  std::vector<Json> links_;
  Prop pieces_{"Pieces"};
};

/// Corners at even angles, clockwise from the top, whose distances repeat `radii`.
Outline Spokes(int repeats, const std::vector<float>& radii) {
  Outline corners;
  const size_t count = repeats * radii.size();
  for (size_t i = 0; i < count; ++i)
    corners.emplace_back(AngleAxis(-360.f * i / count, kForward) * kUp * radii[i % radii.size()]);
  return corners;
}

/// A right half from top to bottom, and its mirror image.
Outline Symmetric(Outline half) {
  for (size_t i = half.size() - 2; i > 0; --i) half.emplace_back(-half[i].x, half[i].y);
  return half;
}

Prop Toothpick() {
  Prop toothpick;
  Prop& stick = toothpick.Child("Stick");
  stick += Lathe({{0, 0}, {.1f, .9f}, {.11f, 4.2f}, {0, 4.2f}}, 10, 0).Paint(0xfff0d0).With(kSatin);
  stick += Extrude(HeartOutline(1.1f), .35f, .15f).Turn({0, 0, 180}).At({0, 4.4f, 0}).Paint(0xff6f9d).With(kGlossy);
  stick.EachShape([](Shape& shape) { shape.Along({-.42f, .62f, .66f}); });
  return toothpick;
}

const Recipe kSugarCandies("sugar candies", [](Output& out) {
  SaveModel(out, "Props/Toothpick", Toothpick());
  const Outline heart = Symmetric({{0, 2.9f},
                                   {1, 4.2f},
                                   {2.9f, 4.8f},
                                   {4.8f, 3.7f},
                                   {5.3f, 1.4f},
                                   {4.3f, -1.2f},
                                   {2.3f, -3.5f},
                                   {.7f, -4.9f},
                                   {0, -5.3f}});
  const Outline cat = Symmetric({{0, 3.5f},
                                 {1.5f, 3.4f},
                                 {2.9f, 4.6f},
                                 {4, 5},
                                 {4.4f, 3.6f},
                                 {4.4f, 2.1f},
                                 {5.1f, .1f},
                                 {4.7f, -2.2f},
                                 {2.7f, -3.8f},
                                 {0, -4.2f}});
  Candy(heart).Save(out, "Entities/CuttSugar/1001");
  Candy(Spokes(5, {6.3f, 4.3f, 3.3f, 4.3f})).Save(out, "Entities/CuttSugar/1002");
  Candy(Spokes(6, {3.9f, 5.4f, 5.9f, 5.4f})).Save(out, "Entities/CuttSugar/1003");
  Candy(cat).Save(out, "Entities/CuttSugar/1004");
});

}  // namespace
}  // namespace nayvo::bake
