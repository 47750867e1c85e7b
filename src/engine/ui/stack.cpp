/*
 * Measures the active children along one axis, resizes its own rectangle to the total if asked,
 * then sets each child's local position on that axis and leaves the others alone.
 */
#include "engine/ui/stack.h"

#include "engine/scene/fields.h"
#include "engine/ui/rect_transform.h"

namespace nayvo {

NAYVO_COMPONENT(Stack);

void Stack::Load(const Fields& fields) {
  fields.Read("vertical", vertical);
  fields.Read("spacing", spacing);
  fields.Read("grows", grows);
}

void Stack::Arrange() {
  const int axis = vertical ? 1 : 0;
  std::vector<RectTransform*> items;
  // Starts one gap short, because a line has one gap fewer than items: three of 100 with a spacing
  // of 10 give 320.
  float length = -spacing;
  for (Object* child : GetObject().Children()) {
    auto* item = child->IsActive() ? child->Get<RectTransform>() : nullptr;
    if (!item) continue;
    // The line is laid from its low end and y points up, so the first child has to come last to
    // stand on top.
    items.insert(vertical ? items.begin() : items.end(), item);
    length += item->Size()[axis] + spacing;
  }
  if (grows) {
    auto& own = GetObject().Require<RectTransform>();
    Vec2 size = own.Size();
    size[axis] = std::max(length, 0.f);
    own.SetSize(size);
  }
  // Read after SetSize, which shifts the centre when the pivot is not in the middle.
  float edge = RectTransform::AreaOf(GetObject()).Center()[axis] - length / 2;
  for (RectTransform* item : items) {
    Vec3 position = item->GetObject().LocalPosition();
    position[axis] = edge - item->Area().min[axis];
    item->GetObject().SetLocalPosition(position);
    edge += item->Size()[axis] + spacing;
  }
}

}  // namespace nayvo
