#include "bake/foods/food.h"

#include "bake/kit/json.h"

namespace nayvo::bake {

void SaveFood(Output& out, const std::string& name, Prop food) {
  constexpr int kPickLayer = 8;
  const std::string path = "Entities/Eat/" + name;
  BakeOcclusion(food, {.reach = .16f, .strength = .5f, .floor = 0});
  SaveModel(out, path, food);
  // The same generous box for all, so that a thin chilli is as easy to catch as a cake.
  const Json collider{{"size", {.85, .5, .7}}, {"center", {0, .25, 0}}};
  SaveJson(out, path, {{"model", path}, {"layer", kPickLayer}, {"BoxCollider", collider}});
}

}  // namespace nayvo::bake
