#pragma once

#include "engine/ui/pointer/pointer_handler.h"
#include "engine/ui/rect_transform.h"

namespace nayvo {

/// An element, anchored at its parent's centre, that follows a drag and then snaps to the parent's nearest edge.
class FloatingGraphic : public Component, public PointerHandler {
 public:
  using AdhereCallback = std::function<void(RectTransform&)>;

  FloatingGraphic();

  AdhereCallback OnAdhereLeft;
  AdhereCallback OnAdhereRight;
  AdhereCallback OnAdhereUp;
  AdhereCallback OnAdhereDown;
  std::function<void(const PointerData&)> OnPotentialDrag;
  /// Added to the snapped coordinate at the left, top, right and bottom edge.
  Vec4 offset{0};

  /// Snaps in the next frame. A tie goes to the side.
  void AdhereEdge();

  void OnPointer(PointerEvent event, const PointerData& pointer) override;

 protected:
  virtual void OnInitializePotentialDrag(const PointerData& pointer);
  virtual void OnBeginDrag(const PointerData&) {}
  virtual void OnDrag(const PointerData& pointer);
  virtual void OnEndDrag(const PointerData&) { AdhereEdge(); }

 private:
  void Load(const Fields& fields) override;
  void OnFirstFrame() override { AdhereEdge(); }
  Routine Move(Vec2 target, AdhereCallback callback);
  RectTransform& Frame() const { return GetObject().Require<RectTransform>(); }
};

}  // namespace nayvo
