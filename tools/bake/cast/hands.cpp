#include "bake/cast/body.h"
#include "bake/cast/man.h"
#include "bake/frame/recipe.h"
#include "bake/garments/tops.h"
#include "bake/kit/export.h"
#include "bake/outfits/everyday.h"

namespace nayvo::bake {
namespace {

constexpr int kCloseUpTriangles = 3000;

/// Arms with no body, on the figure's whole rig, so that any of its clips moves them.
void SaveArms(Output& out, const std::string& name, Garment arms, const std::vector<Side>& sides) {
  // So near to the eye, the shade where an arm enters its hand would show as a ragged line.
  for (Shape& shape : arms.shapes) shape.finish.occluded &= shape.finish != kBareSkin;
  arms.AddPair(HandShape(arms.figure, kCloseUpTriangles), Region::Hand);
  if (sides.size() == 1) std::erase_if(arms.shapes, [](const Shape& shape) { return shape.points[0].position.x < 0; });
  Prop model = Rigged(name, "Arms", arms);
  for (const Side side : sides) AddHoldingPoint(model, arms.figure, side);
  SaveModel(out, "Characters/" + name, model.Resize(arms.figure.size));
}

const Recipe kHands("Characters/Hands", [](Output& out) {
  Garment his(Man());
  AddJacketSleeves(his);
  SaveArms(out, "BoyHands", his, {Side::Right, Side::Left});
  SaveArms(out, "BoyHand", his, {Side::Right});

  Garment sleeved, bare;
  AddEverydaySleeves(sleeved);
  AddBareArms(bare);
  SaveArms(out, "GirlHand", sleeved, {Side::Right});
  SaveArms(out, "GirlHandBare", bare, {Side::Right});
});

}  // namespace
}  // namespace nayvo::bake
