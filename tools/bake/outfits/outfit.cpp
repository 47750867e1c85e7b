/*
 * Turns a list of garments into the files of an outfit: a model and a JSON file per part, a
 * template that includes them all, and two icons. The garments are also merged into one, which is
 * put on the character, posed and photographed.
 */
#include "bake/outfits/outfit.h"

#include "bake/animation/clip_baking.h"
#include "bake/cast/body.h"
#include "bake/kit/export.h"
#include "bake/kit/icon.h"
#include "bake/kit/json.h"
#include "engine/animation/pose.h"
#include "engine/core/text.h"

namespace nayvo::bake {
namespace {

constexpr Tint kSilhouette = 0x8d7aa8;

// The folder is the second piece of the name: "Role01_hair_09" goes to "Skin/hair/Role01_hair_09".
// A name therefore needs an underscore.
std::string PathOf(const OutfitPart& part) { return "Skin/" + Split(part.name, "_").at(1) + "/" + part.name; }

void SavePart(Output& out, const OutfitPart& part) {
  const std::string path = PathOf(part);
  SaveModel(out, path, Rigged(part.name, part.name + "_mesh", part.garment));
  SaveJson(out, path, {{"model", path}, {"Animator", {{"controller", "Controllers/Girl/Base"}}}});
}

Bitmap Portrait(const Output& out, const Garment& clothes, const Pose& pose) {
  Object& model = Stage(out, Character("Role01", clothes));
  // The qualified name picks the engine's Pose, since plain `Pose` means the baking one here.
  nayvo::Pose().Apply(model, std::make_shared<AnimationClip>(BakeClip(Woman(), Motion(pose), "portrait")), 0);
  Bitmap picture = Photograph(model, {.width = 320, .height = 512, .yaw = 172, .pitch = 8, .margin = .02f});
  // The model has to stay on the stage until the picture is taken.
  model.DestroyNow();
  return picture;
}

}  // namespace

Garment Shoes(const ShoeStyle& style) {
  Garment shoes;
  AddShoes(shoes, style);
  return shoes;
}

void SaveOutfit(Output& out, const std::string& icon, const std::vector<OutfitPart>& parts, const Pose& pose) {
  Garment clothes;
  Json children = Json::array({{{"include", "Characters/Role01"}}});
  for (const OutfitPart& part : parts) {
    // A borrowed part is still included in the template below, so the other recipe must write it
    // under the same name.
    if (!part.borrowed) SavePart(out, part);
    clothes.Add(part.garment);
    children.push_back({{"include", PathOf(part)}});
  }
  SaveJson(out, "Outfits/" + icon, {{"children", children}});

  const Bitmap portrait = Portrait(out, clothes, pose);
  out.Write("UI/Texture/Skin/" + icon + ".png", portrait.EncodePng());
  out.Write("UI/Texture/Skin/" + icon + "_1.png", Silhouette(portrait, kSilhouette).EncodePng());
}

}  // namespace nayvo::bake
