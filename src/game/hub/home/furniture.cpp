/*
 * Replaces or retextures its object once, on creation, and only if isUpdate is set and the player
 * has placed a piece of the group. Floors and walls take a texture; other groups swap the model
 * unless it is the right one already.
 */
#include "game/hub/home/furniture.h"

#include "engine/scene/fields.h"
#include "framework/util.h"
#include "game/hub/home/furnishing.h"

namespace nayvo {

NAYVO_COMPONENT(Furniture);

void Furniture::Load(const Fields& fields) {
  fields.Read("group", group,
              {"None", "Table", "Trade", "Sofa", "DiningTable", "Window", "RelaxZone", "Blanket", "PhotoWall", "Book",
               "Mirror", "Door", "Ground", "Wall"});
  fields.Read("res", res);
  fields.Read("isUpdate", isUpdate);
  fields.Read("without", without);
}

void Furniture::OnCreated() {
  const FurnitureTemplate* piece = isUpdate ? PlacedPiece(group) : nullptr;
  if (!piece) return;
  if (group == Group::Ground || group == Group::Wall) {
    ShowSurface(FirstMaterial(GetObject()), SurfaceOf(*piece));
    return;
  }
  const Object& shown = piece->res == res ? GetObject() : ReplaceWith(piece->res);
  if (!without.empty()) shown.Child(without).SetActive(false);
  // The window piece carries the walls.
  const FurnitureTemplate* wallpaper = group == Group::Window ? PlacedPiece(Group::Wall) : nullptr;
  // Without a placed wallpaper, the window piece keeps the walls it was made with.
  if (wallpaper) ShowSurface(FirstMaterial(shown), SurfaceOf(*wallpaper));
}

Object& Furniture::ReplaceWith(const std::string& model) {
  Object& own = GetObject();
  Object& replacement = MakePiece(model, own.Parent());
  replacement.name = own.name;
  // MakePiece puts the model at the parent's origin, so the old local placement has to be copied
  // afterwards.
  replacement.SetLocal(own.Local());
  Util::SetLayer(replacement, own.layer);
  // OnCreated still reads without and group after this, so it relies on the object outliving the
  // call.
  own.Destroy();
  return replacement;
}

}  // namespace nayvo
