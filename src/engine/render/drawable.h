#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh_buffers.h"
#include "engine/render/view.h"
#include "engine/scene/object.h"
#include "engine/scene/roster.h"

namespace nayvo {

/// One draw call. What it points at must last until the camera is drawn.
struct DrawItem {
  const MeshBuffers* buffers;
  Mesh::Section section;
  const Material* material;
  Mat4 world;
  /// In world space.
  Bounds bounds;
  /// Much of it has highlights, which lighting by the vertex would smear.
  bool glossy = false;
  /// Fewer triangles that will do for its shadow.
  std::optional<Mesh::Section> caster;
  /// Its vertices change from frame to frame, so no picture of it is kept.
  bool changing = false;
};

/// Appends the bytes of plain values, to tell whether what a kept picture was drawn from has changed.
template <class... Values>
void AppendBytes(std::string& bytes, const Values&... values) {
  (bytes.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
}

/// The bytes of all that decides how an item is drawn: they differ whenever a picture of it would.
std::string Describe(const DrawItem& item);

/// A component that cameras draw while it is running.
class Drawable : public Component {
 public:
  /// Work that touches only its own drawable and needs no GL context, so that several can run at once.
  using Chore = std::function<void()>;

  /// Adds what it can do before Submit on another thread.
  virtual void Prepare(std::vector<Chore>& /*chores*/) {}
  /// Adds what it can do on another thread for the view that it is then submitted to, once every drawable's Prepare
  /// chores are done.
  virtual void PrepareFor(const View& /*view*/, std::vector<Chore>& /*chores*/) {}
  /// Adds its draw calls. There is a GL context when this is called.
  virtual void Submit(const View& view, std::vector<DrawItem>& items) = 0;

 protected:
  void OnEnabled() override { Roster<Drawable>::Join(this); }
  void OnDisabled() override { Roster<Drawable>::Leave(this); }
};

/// The buffers of a drawable that is made of quads which change every frame.
class QuadBatch {
 public:
  /// The corners are in world space, four to a quad.
  void Submit(const std::vector<Vertex>& corners, const Material& material, std::vector<DrawItem>& items) {
    if (corners.empty()) return;
    if (!buffers_) buffers_ = std::make_unique<MeshBuffers>();
    Bounds bounds;
    for (const Vertex& corner : corners) bounds.Add(corner.position);
    items.push_back(
        {buffers_.get(), buffers_->SetQuads(corners), &material, Mat4(1), bounds, false, std::nullopt, true});
  }

  /// Unlit, blended and seen from both sides.
  static Material DefaultMaterial() {
    return {.shader = "Unlit", .blend = Material::Blend::Alpha, .twoSided = true, .castsShadow = false};
  }

  /// Adds the quad that reaches `right` and `up` from its centre and shows the part `uv` of a texture.
  static void AddQuad(std::vector<Vertex>& corners, Vec3 center, Vec3 right, Vec3 up, Color color,
                      Rect uv = {Vec2(0), Vec2(1)}) {
    corners.push_back({.position = center - right + up, .color = color, .uv = uv.min});
    corners.push_back({.position = center + right + up, .color = color, .uv = {uv.max.x, uv.min.y}});
    corners.push_back({.position = center + right - up, .color = color, .uv = uv.max});
    corners.push_back({.position = center - right - up, .color = color, .uv = {uv.min.x, uv.max.y}});
  }

  /// A white dot that fades to nothing at its rim.
  static std::shared_ptr<Texture> SoftDot();

 private:
  std::unique_ptr<MeshBuffers> buffers_;
};

}  // namespace nayvo
