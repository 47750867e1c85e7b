#pragma once

#include <vector>

#include "engine/ui/draw/draw_list.h"
#include "engine/ui/rect_transform.h"

namespace nayvo {

/// The root of a tree of UI, which it draws over the whole screen in tree order, after every camera.
/// It is 1920 units high and as wide as the screen makes it. It needs a Rect on its object.
/// It also draws the particle systems in its tree, so it belongs where no camera looks.
class Canvas : public Component {
 public:
  static constexpr float kHeight = 1920;

  /// Canvases are drawn by rising order.
  int order = 0;

  /// Screen pixels to a canvas unit.
  static float ScaleFactor();
  /// The running canvases, back to front.
  static std::vector<Canvas*> All();
  /// The triangles of all canvases. This is when texts are rasterised.
  static DrawList DrawAll();
  /// Those of one UI object and all below it. Throws outside a canvas.
  static DrawList DrawOnly(const Object& object);

  /// Where a point of a UI object's own space is on the screen, and the reverse. Both throw outside a canvas.
  static Vec2 ToScreen(const Object& object, Vec2 localPoint);
  static Vec2 ToLocal(const Object& object, Vec2 screenPoint);
  /// The upright screen rectangle around a UI object's own.
  static Rect ScreenArea(const Object& object);

  /// Takes on the screen's shape.
  void FitScreen();

 private:
  void Load(const Fields& fields) override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnFrame() override { FitScreen(); }
};

}  // namespace nayvo
