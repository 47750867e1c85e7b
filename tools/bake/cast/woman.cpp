/*
 * Builds the woman's model with tears and a drop of sweat as hidden extras, and saves her skin in
 * four complexions. The model has to come from `Character` first, because the extras take their
 * placing from the face node it contains. The skins are drawn over the same area that the head's
 * own skin uses, so each fits the head without new texture coordinates.
 */
#include "bake/cast/body.h"
#include "bake/cast/face_drawing.h"
#include "bake/cast/head.h"
#include "bake/frame/recipe.h"
#include "bake/kit/export.h"
#include "bake/kit/primitives.h"
#include "bake/kit/sweep.h"

namespace nayvo::bake {
namespace {

constexpr Tint kWater = 0x9fdcff;
constexpr Finish kWet{.gloss = .8f, .rim = .3f, .glow = .5f, .castsShadow = false, .occluded = false};

Shape TearTracks() {
  std::vector<Vec3> path;
  for (const Vec2 place : {Vec2(.07f, -.028f), Vec2(.077f, -.055f), Vec2(.076f, -.085f), Vec2(.066f, -.115f)}) {
    // Each point lies 2 mm above the skull, so the track follows the cheek instead of cutting
    // through it.
    path.push_back(OnFace(Person::Woman, place, .002f));
  }
  const Profile width{{0, 0}, {.08f, .008f}, {.8f, .011f}, {1, 0}};
  const Shape track = Sweep(path, width, {.flatness = .4f, .facing = [](Vec3 p) { return p; }});
  return track.Copy().Join(track.Mirrored()).Paint(kWater).With(kWet);
}

Shape SweatDrop() {
  // The profile begins and ends at radius zero, which closes the drop below and draws it to a
  // point above.
  return Lathe({{0, -.02f}, {.02f, -.016f}, {.019f, .006f}, {0, .04f}}, 14, 2)
      .At({.125f, .06f, .14f})
      .Paint(kWater)
      .With(kWet);
}

/// Adds a hidden node to the head bone, holding a shape in head space.
void AddHeadProp(Prop& model, const std::string& name, const Shape& shape) {
  // The shapes are made in head space, but the new node hangs from the head bone. Copying the
  // face's position and rotation brings it into the same space as the face.
  const Prop& face = NodeNamed(model, kFaceNode);
  Prop& prop = NodeNamed(model, Skeleton(Woman())[kHead].name).Child(name, face.position);
  prop.rotation = face.rotation;
  prop.active = false;
  prop += shape;
}

const Recipe kWoman("Characters/Role01", [](Output& out) {
  Prop model = Character("Role01", Garment());
  AddHeadProp(model, "yanlei", TearTracks());
  AddHeadProp(model, "han", SweatDrop());
  SaveModel(out, "Characters/Role01", model);

  SavePicture(out, "Skin/face/Role01_01", DrawSkin(Woman(), Complexion::Normal));
  SavePicture(out, "Skin/face/Role01_01_01", DrawSkin(Woman(), Complexion::Hot));
  SavePicture(out, "Skin/face/Role01_01_03", DrawSkin(Woman(), Complexion::Queasy));
  SavePicture(out, "Skin/face/Role01_01_hongzhong", DrawSkin(Woman(), Complexion::Shy));
});

}  // namespace
}  // namespace nayvo::bake
