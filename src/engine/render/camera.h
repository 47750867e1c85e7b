#pragma once

#include <optional>

#include "engine/render/render_texture.h"
#include "engine/render/view.h"
#include "engine/scene/object.h"

namespace nayvo {

/// Looks along its object's z axis and draws to the screen or to a texture.
/// Viewport points run from 0 to 1 and screen points are pixels, both from the bottom left; their z is the distance
/// in front of the camera.
class Camera : public Component {
 public:
  static constexpr int kUiLayer = 5;

  enum class Clear {
    Color,
    /// Draws over what the cameras before it drew.
    Depth,
  };

  /// Vertical, in degrees.
  float fieldOfView = 60;
  /// On a screen narrower than this, the view widens to keep what this shape shows from side to side.
  float narrowestAspect = 0;
  bool orthographic = false;
  /// Half the height.
  float orthographicSize = 5;
  float nearClip = 0.3f;
  float farClip = 200;
  /// Cameras draw in order of rising depth.
  float depth = 0;
  /// "layers" in a template lists the layers to draw, and "hiddenLayers" those to leave out.
  uint32_t cullingMask = ~(1u << kUiLayer);
  /// These layers are drawn out of focus, behind everything else, while `softness` (0 to about 2) is above 0.
  uint32_t softLayers = 0;
  float softness = 1;
  Clear clear = Clear::Color;
  Color background = Rgb(0xFFE6D9);
  /// "targetSize" in a template makes one.
  std::shared_ptr<RenderTexture> target;

  /// The newest running camera whose tag starts with "MainCamer", or null.
  static Camera* Main();

  Vec2 PixelSize() const;
  float Aspect() const { return PixelSize().x / PixelSize().y; }
  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix() const;
  /// Overrides the projection until it is reset.
  void SetProjectionMatrix(const Mat4& matrix) { override_ = matrix; }
  void ResetProjectionMatrix() { override_.reset(); }

  Vec3 WorldToViewport(Vec3 world) const;
  Vec3 WorldToScreen(Vec3 world) const { return WorldToViewport(world) * Vec3(PixelSize(), 1); }
  Vec3 ViewportToWorld(Vec3 viewport) const;
  Vec3 ScreenToWorld(Vec3 screen) const { return ViewportToWorld(screen / Vec3(PixelSize(), 1)); }
  /// Starts on the near plane.
  Ray ViewportToRay(Vec2 viewport) const;
  Ray ScreenToRay(Vec2 screen) const { return ViewportToRay(screen / PixelSize()); }

  View ViewFor(int width, int height) const;

 private:
  void Load(const Fields& fields) override;
  void OnEnabled() override;
  void OnDisabled() override;
  Mat4 ProjectionFor(float aspect) const;

  std::optional<Mat4> override_;
};

}  // namespace nayvo
