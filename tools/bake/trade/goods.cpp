#include "bake/trade/goods.h"

#include "bake/kit/json.h"

namespace nayvo::bake {
namespace {

constexpr float kDiagonal = 1.05f;
/// Presses go through goods, so that none can block a button.
constexpr int kUnpressableLayer = 2;
const Vec3 kThrowAngles(30);
const Vec3 kLandingAngles(-3, 8, 6);

Prop Fitted(const Prop& goods) {
  Bounds bounds;
  for (const Shape& shape : goods.Flattened()) {
    for (const Point& point : shape.points) bounds.Add(point.position);
  }
  const float scale = kDiagonal / glm::length(bounds.Size());
  return Prop().Put(goods, -bounds.Center() * scale, Vec3(0), scale);
}

}  // namespace

void SaveGoods(Output& out, const std::string& name, const std::string& icon, Prop goods, Rest rest) {
  goods = Fitted(goods);
  goods.EachShape([](Shape& shape) { shape.finish.gloss = std::max(shape.finish.gloss, .35f); });
  BakeOcclusion(goods, {.reach = .1f, .strength = .4f});
  const bool stands = rest == Rest::Standing;
  SaveIcon(out, "UI/Texture/" + icon, goods, {.yaw = stands ? -30.f : -14.f, .pitch = stands ? 22.f : 10.f});

  const std::string path = "Entities/trade/" + name;
  SaveModel(out, path, Prop().Put(goods, Vec3(0), {stands ? 0 : 90, 0, 0}));
  // Most of the tilt that it is thrown with is undone and it hardly spins, so that it settles with its best side up.
  const Vec3 untilted = ToEuler(glm::inverse(FromEuler(kThrowAngles)) * FromEuler(kLandingAngles));
  const Json thing{{"name", "Model"},
                   {"layer", kUnpressableLayer},
                   {"model", path},
                   {"rotation", ToJson(untilted)},
                   {"MeshCollider", {{"convex", true}}}};
  const Json body{{"mass", 1.07}, {"friction", .8}, {"bounciness", .25}, {"angularDrag", .999999}};
  SaveJson(out, path, {{"RigidBody", body}, {"children", Json::array({thing})}});
}

}  // namespace nayvo::bake
