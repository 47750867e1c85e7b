/*
 * Turns anchors, pivot and size delta into an object's rectangle and local position. The rectangle
 * is computed on demand, but the position is stored in the object, so a change of size or anchors
 * has to walk down the tree and place the children again. Each placement records the anchor point
 * it used, and AnchoredPosition subtracts that record to recover the offset after the parent's
 * rectangle has changed.
 */
#include "engine/ui/rect_transform.h"

#include "engine/scene/fields.h"

namespace nayvo {
namespace {

// Nothing reads this constant; its initialiser is what registers the component.
[[maybe_unused]] const bool kRegistered =
    Registry<Component>::Add("Rect", []() -> std::unique_ptr<Component> { return std::make_unique<RectTransform>(); });

struct NamedAnchors {
  std::string_view name;
  Rect anchors;
};

const NamedAnchors kNamedAnchors[] = {
    {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"top", {{0.5f, 1}, {0.5f, 1}}},
    {"bottom", {{0.5f, 0}, {0.5f, 0}}},       {"left", {{0, 0.5f}, {0, 0.5f}}},
    {"right", {{1, 0.5f}, {1, 0.5f}}},        {"top-left", {{0, 1}, {0, 1}}},
    {"top-right", {{1, 1}, {1, 1}}},          {"bottom-left", {{0, 0}, {0, 0}}},
    {"bottom-right", {{1, 0}, {1, 0}}},       {"fill", {{0, 0}, {1, 1}}},
    {"fill-top", {{0, 1}, {1, 1}}},           {"fill-bottom", {{0, 0}, {1, 0}}},
    {"fill-left", {{0, 0}, {0, 1}}},          {"fill-right", {{1, 0}, {1, 1}}},
};

Rect AnchorsNamed(const std::string& name) {
  for (const NamedAnchors& named : kNamedAnchors) {
    if (named.name == name) return named.anchors;
  }
  throw Error("there is no anchor \"{}\"", name);
}

}  // namespace

void RectTransform::LoadAnchors(const Fields& fields) {
  const std::optional<Fields> anchor = fields.Member("anchor");
  if (!anchor) {
    // Without an anchor, a given size means a fixed rectangle in the middle, and no size means
    // filling the parent.
    anchors_ = AnchorsNamed(fields.Has("size") ? "center" : "fill");
  } else if (anchor->IsText()) {
    anchors_ = AnchorsNamed(anchor->As<std::string>());
  } else if (anchor->Items().size() == 2) {
    anchors_ = {anchor->As<Vec2>(), anchor->As<Vec2>()};
  } else {
    const auto corners = anchor->As<Vec4>();
    anchors_ = {{corners.x, corners.y}, {corners.z, corners.w}};
  }
}

void RectTransform::Load(const Fields& fields) {
  LoadAnchors(fields);
  fields.Read("pivot", pivot_);
  const Vec4 margin = fields.Get("margin", Vec4(0));
  // The margin is ordered left, top, right, bottom, so x and w belong to the bottom left corner.
  const Vec2 marginMin(margin.x, margin.w);
  const Vec2 marginMax(margin.z, margin.y);
  sizeDelta_ = fields.Get("size", Vec2(0)) - marginMin - marginMax;
  // Take a parent 100 wide, filled with margins of 10 left and 20 right and a pivot of 0.5. The
  // size delta is -30 and the offset 10 - 15 = -5, so the pivot lies 45 from the parent's left
  // edge, the width is 70, and the rectangle spans 10 to 80.
  Place(fields.Get("at", Vec2(0)) + marginMin - pivot_ * (marginMin + marginMax));
}

Rect RectTransform::AreaOf(const Object& object) {
  const auto* rect = object.GetInParents<RectTransform>();
  return rect ? rect->Area() : Rect{};
}

Rect RectTransform::ParentArea() const {
  const Object* parent = GetObject().Parent();
  return parent ? AreaOf(*parent) : Rect{};
}

Rect RectTransform::Area() const {
  const bool stretches = anchors_.min != anchors_.max;
  const Vec2 size = stretches ? ParentArea().Size() * anchors_.Size() + sizeDelta_ : sizeDelta_;
  return {-pivot_ * size, (1.f - pivot_) * size};
}

Vec2 RectTransform::AnchorPoint() const {
  const Rect parent = ParentArea();
  return parent.min + parent.Size() * (anchors_.min + anchors_.Size() * pivot_);
}

Vec2 RectTransform::AnchoredPosition() const {
  // An object that was given another parent stays where that left it.
  const bool moved = placedUnder_ != GetObject().Parent();
  return Vec2(GetObject().LocalPosition()) - (moved ? AnchorPoint() : placedFrom_);
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  placedFrom_ = AnchorPoint();
  placedUnder_ = GetObject().Parent();
  GetObject().SetLocalPosition(Vec3(placedFrom_ + position, GetObject().LocalPosition().z));
}

void RectTransform::Place(Vec2 anchoredPosition) {
  SetAnchoredPosition(anchoredPosition);
  PlaceChildren(GetObject());
}

void RectTransform::PlaceChildren(const Object& parent) {
  for (Object* child : parent.Children()) {
    if (auto* rect = child->Get<RectTransform>()) {
      // The offset is still read against the old anchor point. If a parent grows from 100 to 200
      // wide about its middle, a child anchored to its right edge at 40 has the offset 40 - 50 =
      // -10 and moves to 100 - 10 = 90.
      rect->Place(rect->AnchoredPosition());
    } else {
      // A child without a rectangle shares the one above it, so whatever is anchored below that
      // child must be placed again too.
      PlaceChildren(*child);
    }
  }
}

void RectTransform::SetSize(Vec2 size) { SetSizeDelta(size - ParentArea().Size() * anchors_.Size()); }

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
  // The object itself need not move, since its area is measured from the pivot.
  if (std::exchange(sizeDelta_, sizeDelta) != sizeDelta) PlaceChildren(GetObject());
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  // Must be read before the anchors change, because under a new parent the offset is computed from
  // them.
  const Vec2 position = AnchoredPosition();
  anchors_ = {min, max};
  Place(position);
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
  const Rect area = Area();
  const Object& object = GetObject();
  return {object.ToWorld({area.min, 0}), object.ToWorld({area.min.x, area.max.y, 0}), object.ToWorld({area.max, 0}),
          object.ToWorld({area.max.x, area.min.y, 0})};
}

}  // namespace nayvo
