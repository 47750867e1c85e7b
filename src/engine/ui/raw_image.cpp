/*
 * Draws one texture over the object's whole rectangle, coloured by its own colour times the tint,
 * and adds nothing without a texture.
 */
#include "engine/ui/raw_image.h"

#include "engine/scene/fields.h"
#include "engine/ui/draw/image_shapes.h"

namespace nayvo {

NAYVO_COMPONENT(RawImage);

void RawImage::Load(const Fields& fields) {
  Graphic::Load(fields);
  fields.Read("texture", texture);
}

void RawImage::Draw(const DrawState& state, DrawList& list) {
  if (texture) list.Add(state, {texture}, ImageShapes::Cropped(Area(), Vec2(1)), color * tint);
}

}  // namespace nayvo
