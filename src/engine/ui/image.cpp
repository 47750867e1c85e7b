/*
 * Draw skips what is empty or outside the clip and adds the triangles from Shape to the list. A
 * sliced sprite shows its fill by being resized, while other images are cropped or cut to a wedge.
 * Without a sprite there is no texture.
 */
#include "engine/ui/image.h"

#include "engine/scene/fields.h"
#include "engine/ui/draw/image_shapes.h"

namespace nayvo {
namespace {

Rect FitInside(const Rect& area, Vec2 shape) {
  // A shape of 50 by 50 fits 4 and 2 times into 200 by 100; the smaller factor gives 100 by 100,
  // centred.
  const Vec2 room = area.Size() / shape;
  const Vec2 half = shape * std::min(room.x, room.y) / 2.f;
  return {area.Center() - half, area.Center() + half};
}

}  // namespace

NAYVO_COMPONENT(Image);

void Image::Load(const Fields& fields) {
  Graphic::Load(fields);
  fields.Read("sprite", sprite);
  fields.Read("fill", fill, {"horizontal", "vertical", "radial"});
  fields.Read("amount", fillAmount);
  fields.Read("stretch", stretch);
  fields.Read("material", material);
}

void Image::SetNativeSize() {
  if (sprite) GetObject().Require<RectTransform>().SetSize(sprite->Size() - 2 * sprite->overhang);
}

std::vector<Corner> Image::Shape(Rect area) const {
  const float amount = Clamp01(fillAmount);
  const Vec2 shares = fill == Fill::Vertical ? Vec2(1, amount) : Vec2(amount, 1);
  if (sprite && sprite->IsSliced()) {
    // An almost empty bar is a dot, not a sliver.
    const Vec2 least(std::min(area.Size().x, area.Size().y));
    // A bar of 200 by 20 at half is 110 wide, midway between 20 and 200. A radial fill acts as
    // horizontal here.
    return ImageShapes::Sliced(*sprite, {area.min, area.min + glm::mix(least, area.Size(), shares)});
  }
  if (sprite && !stretch) area = FitInside(area, sprite->Size());
  return fill == Fill::Radial ? ImageShapes::Wedge(area, amount) : ImageShapes::Cropped(area, shares);
}

void Image::Draw(const DrawState& state, DrawList& list) {
  const Rect area = Area();
  if (fillAmount <= 0 || area.Size().x <= 0 || area.Size().y <= 0 || !state.Shows(area)) return;
  // The paint holds the material's bare address, so the material must live until the list is
  // painted.
  list.Add(state, {sprite ? sprite->texture : nullptr, material ? &*material : nullptr}, Shape(area), color * tint);
}

}  // namespace nayvo
