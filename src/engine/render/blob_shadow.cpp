/*
 * Submits one soft quad that lies flat under an object. Its height, size and heading come from the
 * object itself, and its place across the ground from the followed one if there is one.
 */
#include "engine/render/blob_shadow.h"

#include "engine/render/renderer.h"
#include "engine/scene/fields.h"

namespace nayvo {

NAYVO_COMPONENT(BlobShadow);

void BlobShadow::Load(const Fields& fields) {
  fields.Read("radius", radius);
  fields.Read("color", color);
  fields.Read("height", height);
  fields.Read("follow", follow);
}

void BlobShadow::Submit(const View&, std::vector<DrawItem>& items) {
  if (Renderer::GetQuality() == Quality::Low) return;
  // Done once, at the first call that gets past the quality test.
  if (material_.textures.empty()) {
    material_.SetTexture("_MainTex", QuadBatch::SoftDot());
    material_.order = -1;
  }
  const Object& object = GetObject();
  const Vec3 scale = object.WorldScale();
  Vec3 center = (follow ? *follow : object).Position();
  center.y = object.Position().y + height * scale.y;
  // Only the turn about the vertical is kept, so the shadow stays level when the object tips over.
  const Quat heading = AngleAxis(object.Euler().y, kUp);
  std::vector<Vertex> corners;
  QuadBatch::AddQuad(corners, center, heading * kRight * radius.x * scale.x, heading * kForward * radius.y * scale.z,
                     color);
  batch_.Submit(corners, material_, items);
}

}  // namespace nayvo
