/*
 * Finds the placed piece's row, makes its model, and lays floor and wall textures, for the room
 * and for single Furniture objects alike.
 */
#include "game/hub/home/furnishing.h"

#include "data/save/user_data.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"

namespace nayvo {

const FurnitureTemplate* PlacedPiece(Furniture::Group group) {
  return FurnitureTemplate::Tem(UserData::Single().furniture().GetUsedFurniture(group));
}

Object& MakePiece(const std::string& res, Object* parent) {
  Object& model = Instantiate("Entities/Furniture/" + res, parent);
  model.SetLocalPosition(Vec3(0));
  return model;
}

std::shared_ptr<Texture> SurfaceOf(const FurnitureTemplate& piece) {
  // Groups other than Ground read the wall folder, so only floor and wall pieces belong here.
  const bool isFloor = GroupOf(piece) == Furniture::Group::Ground;
  return Resources::Require<Texture>((isFloor ? "Entities/Ground/" : "Entities/Wall/") + piece.res);
}

Material& FirstMaterial(const Object& object, size_t index) {
  MeshRenderer* renderer = object.GetInChildren<MeshRenderer>();
  if (!renderer || index >= renderer->materials.size()) throw Error("{} has no material {}", object.Path(), index);
  // This refers into the renderer's own list, so use it at once rather than keep it.
  return renderer->materials[index];
}

void ShowSurface(Material& material, std::shared_ptr<Texture> texture) {
  material.SetTexture("_MainTex", std::move(texture));
  // A dissolve runs _Threshold from 0 to 1 towards _NewTex, so both are reset for the next one.
  material.SetTexture("_NewTex", nullptr);
  material.SetFloat("_Threshold", 0);
}

}  // namespace nayvo
