/*
 * Loads what derived graphics share; `tint` is not read from the fields.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/fields.h"

namespace nayvo {

void Graphic::Load(const Fields& fields) {
  fields.Read("color", color);
  fields.Read("blocks", blocks);
}

}  // namespace nayvo
