/*
 * Turns hits and points into texture coordinates by way of the object's MeshCollider, then blends
 * a round dab into a bitmap that the renderer's materials show. Every dab ends in DabAtUv, which
 * needs the texture that OnCreated makes.
 */
#include "engine/paint/paint_canvas.h"

#include "engine/physics/mesh_collider.h"
#include "engine/render/mesh_renderer.h"

namespace nayvo {
namespace {

/// A point this near to the surface is on it.
constexpr float kOnSurface = 0.002f;

/// Dabs do not add up, so that a stroke has the same smooth rim however closely they fall.
Color Inked(Color old, Color color, float cover) {
  const float alpha = color.a * cover;
  // The stronger alpha wins. With old.a 0.5 and a new alpha of 0.25 the total stays 0.5 and the
  // colour moves halfway; a new alpha of at least the old one replaces the colour.
  const float total = std::max(old.a, alpha);
  return total > 0 ? Color(Lerp(Vec3(old), Vec3(color), alpha / total), total) : old;
}

// Cover 0.25 caps the alpha at 0.75, however often it is applied; the colour stays.
Color Erased(Color old, float cover) { return {Vec3(old), std::min(old.a, 1 - cover)}; }

}  // namespace

NAYVO_COMPONENT(PaintCanvas);

void PaintCanvas::Load(const Fields& fields) {
  fields.Read("renderer", renderer_);
  fields.Read("size", size_);
}

void PaintCanvas::OnCreated() {
  ink_ = std::make_shared<Texture>(Bitmap(size_, size_));
  ink_->repeats = ink_->mipmaps = false;
  const Object& shown = renderer_ ? *renderer_ : GetObject();
  for (Material& material : shown.Require<MeshRenderer>().materials) material.SetTexture("_PaintTex", ink_);
}

void PaintCanvas::DabAtHit(const Brush& brush, const RaycastHit& hit, Mode mode) {
  const auto* mesh = dynamic_cast<MeshCollider*>(hit.collider.Get());
  // The hit's own coordinate serves only for a MeshCollider that is not convex; for others the
  // nearest point of the mesh is looked up.
  mesh && !mesh->IsConvex() ? DabAtUv(brush, hit.textureCoord, mode) : DabNearest(brush, hit.point, mode);
}

void PaintCanvas::DabAtPoint(const Brush& brush, Vec3 point, Mode mode) {
  const auto spot = GetObject().Require<MeshCollider>().NearestTo(point);
  if (spot && glm::distance(spot->point, point) <= kOnSurface) DabAtUv(brush, spot->textureCoord, mode);
}

void PaintCanvas::DabNearest(const Brush& brush, Vec3 point, Mode mode) {
  if (const auto spot = GetObject().Require<MeshCollider>().NearestTo(point)) DabAtUv(brush, spot->textureCoord, mode);
}

void PaintCanvas::DabAtUv(const Brush& brush, Vec2 uv, Mode mode) {
  Bitmap& ink = ink_->Edit();
  const Vec2 centre = uv * static_cast<float>(size_);
  const float radius = brush.radius * size_;
  // At least one pixel, which avoids a division by zero when softness is 0 and smooths the edge.
  const float rim = std::max(radius * brush.softness, 1.f);
  // Clips the dab's square to the bitmap; for a dab well outside, last falls below first and no
  // pixel is touched.
  const glm::ivec2 first = glm::max(centre - radius, 0.f);
  const glm::ivec2 last = glm::min(centre + radius, size_ - 1.f);
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = first.x; x <= last.x; ++x) {
      // Measured from the pixel's middle: with radius 10 and rim 2, cover is 1 up to distance 8,
      // 0.5 at 9 and 0 from 10 on.
      const float cover = Clamp01((radius - glm::distance(Vec2(x, y) + 0.5f, centre)) / rim);
      ink.Set(x, y, mode == Mode::Paint ? Inked(ink.At(x, y), brush.color, cover) : Erased(ink.At(x, y), cover));
    }
  }
}

}  // namespace nayvo
