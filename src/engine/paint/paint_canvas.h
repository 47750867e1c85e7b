#pragma once

#include "engine/paint/brush.h"
#include "engine/physics/physics.h"
#include "engine/render/texture.h"

namespace nayvo {

/// Lets a mesh be painted on. The ink is a texture of the canvas's own, laid over the renderer's materials, so it moves
/// with the mesh and leaves the shared textures alone.
///
/// The object needs a MeshCollider of the same mesh. In a template, "renderer" points to what shows the ink (by default
/// this object), and "size" is the texture's in pixels. To paint a skinned mesh, hang the canvas on its bone.
class PaintCanvas : public Component {
 public:
  enum class Mode { Paint, Erase };

  /// Each makes one dab. This one takes a hit on any of the object's colliders.
  void DabAtHit(const Brush& brush, const RaycastHit& hit, Mode mode = Mode::Paint);
  /// Does nothing unless the world point lies on the surface.
  void DabAtPoint(const Brush& brush, Vec3 point, Mode mode = Mode::Paint);
  void DabNearest(const Brush& brush, Vec3 point, Mode mode = Mode::Paint);
  void DabAtUv(const Brush& brush, Vec2 uv, Mode mode = Mode::Paint);

  const Bitmap& Ink() const { return ink_->Pixels(); }

 private:
  void Load(const Fields& fields) override;
  void OnCreated() override;

  Handle<Object> renderer_;
  int size_ = 512;
  std::shared_ptr<Texture> ink_;
};

}  // namespace nayvo
