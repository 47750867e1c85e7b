#pragma once

#include "engine/ui/pointer/pointer_handler.h"
#include "engine/ui/rect_transform.h"

namespace nayvo {

/// Moves a content rectangle inside its parent, the viewport, by drag and wheel. The content coasts after a flick and
/// springs back from beyond its ends. Content smaller than the viewport rests against the side that its pivot names.
class ScrollView : public Component, public PointerHandler {
 public:
  ScrollView();

  bool horizontal = false;
  bool vertical = true;

  /// From 0, where the content's left or bottom end shows, to 1 at the other end.
  Vec2 NormalizedPosition() const;
  /// Also stops it coasting.
  void SetNormalizedPosition(Vec2 position);

  void OnPointer(PointerEvent event, const PointerData& pointer) override;

 private:
  void Load(const Fields& fields) override;
  void OnDisabled() override;
  void OnFrame() override;

  /// The content's local positions at which it leaves no gap in the viewport.
  Rect Range() const;
  Vec2 Position() const;
  /// Leaves an axis that does not scroll as it is.
  void MoveTo(Vec2 position);
  Vec2 InViewport(Vec2 screenPoint) const;
  void Coast(float seconds);

  Handle<RectTransform> content_;
  bool dragging_ = false;
  /// From the pointer to the content, at the start of the drag.
  Vec2 grip_{0};
  Vec2 velocity_{0};
  Vec2 lastPosition_{0};
};

}  // namespace nayvo
