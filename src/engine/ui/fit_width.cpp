/*
 * Sets a uniform scale of the parent's width over `width_`, at most 1: a parent 540 wide gives 0.5
 * for 1080.
 */
#include "engine/ui/fit_width.h"

#include <algorithm>

#include "engine/scene/fields.h"
#include "engine/ui/rect_transform.h"

namespace nayvo {

NAYVO_COMPONENT(FitWidth);

void FitWidth::Load(const Fields& fields) { fields.Read("width", width_); }

void FitWidth::Fit() {
  const Object* parent = GetObject().Parent();
  if (parent) GetObject().SetLocalScale(Vec3(std::min(1.f, RectTransform::AreaOf(*parent).Size().x / width_)));
}

}  // namespace nayvo
