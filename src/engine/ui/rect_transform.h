#pragma once

#include <array>

#include "engine/scene/object.h"

namespace nayvo {

/// Gives an object a rectangle that is anchored in its parent's, y up. Templates call it "Rect".
///
/// The object's origin is the pivot, and its local position stays the truth: moving or tweening the object moves the
/// rectangle. An object without one shares the rectangle of the nearest object above it.
class RectTransform : public Component {
 public:
  /// The rectangle that an object draws in and lays its children out in, in its own space.
  static Rect AreaOf(const Object& object);

  /// In the object's own space.
  Rect Area() const;
  Vec2 Size() const { return Area().Size(); }
  /// Resizes about the pivot and keeps the anchors.
  void SetSize(Vec2 size);

  /// How much larger it is than the span between its anchors, which is its size when they coincide.
  Vec2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vec2 sizeDelta);

  /// The pivot's offset from the anchors.
  Vec2 AnchoredPosition() const;
  void SetAnchoredPosition(Vec2 position);

  /// Shares of the parent's rectangle, from its bottom left. Changing them keeps the anchored position.
  Vec2 AnchorMin() const { return anchors_.min; }
  Vec2 AnchorMax() const { return anchors_.max; }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return pivot_; }

  /// Bottom left, top left, top right, bottom right.
  std::array<Vec3, 4> WorldCorners() const;

 private:
  void Load(const Fields& fields) override;
  void LoadAnchors(const Fields& fields);
  void OnCreated() override { Place(AnchoredPosition()); }

  Rect ParentArea() const;
  /// The point of the parent's space that the anchored position counts from.
  Vec2 AnchorPoint() const;
  void Place(Vec2 anchoredPosition);
  static void PlaceChildren(const Object& parent);

  Rect anchors_{Vec2(0.5f), Vec2(0.5f)};
  Vec2 pivot_{0.5f};
  Vec2 sizeDelta_{0};
  /// The anchor point, and under which parent, when the object was last placed.
  Vec2 placedFrom_{0};
  Handle<Object> placedUnder_;
};

}  // namespace nayvo
