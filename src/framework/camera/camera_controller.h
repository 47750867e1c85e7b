#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "engine/time/tween.h"
#include "framework/camera/camera_data.h"
#include "framework/camera_point.h"

namespace nayvo {

inline namespace MiniFramework {

/// Sits on a scene's camera and flies it through waypoints. The one created last is the current one.
class CameraController : public Component {
 public:
  static inline bool isPlayMoveTween = false;
  static inline float _resolutionScale = 1;

  /// Empty when the scene has none.
  static Handle<CameraController> Instanse() { return current_; }
  /// Makes the object's controller the current one, or none if it has none.
  static void ResetToTrs(Object& object) { current_ = object.Get<CameraController>(); }

  /// Moves the current camera through the points, each from where it then is. Start one only when the last has ended.
  static void TweenCamera(std::vector<CameraPoint> points, Action complete = {}, Action update = {});
  static void TweenCamera(const CameraPoint& point, Action complete = {}, Action update = {});
  /// The same move for a routine to await.
  static Routine FlyTo(CameraPoint point);
  /// Cuts the running move short, without its completion.
  void RemoveTween();

  Camera& mycamera() const { return *camera_; }

  /// Where the line of sight met the plane x = 0 at the last step of a move.
  Vec3 towardPos() const { return towardPos_; }
  /// Shifts the camera so that it looks at another point.
  void SetTowardPos(Vec3 point);

  /// Turns to the target and closes in until its scale fills the view.
  void NearLook(const Object& target);
  /// Fits the record's two points into the view.
  void Adatp(const CameraData& data);

 private:
  static constexpr float offet = -0.2f;
  static constexpr float designAspect = 0.55979455f;

  void OnCreated() override;
  static void RunStep(std::vector<CameraPoint> points, Action complete, Action update);

  static inline Handle<CameraController> current_;
  static inline size_t index = 0;

  Handle<Camera> camera_;
  Vec3 towardPos_{0};
  Tween tween;
};

}  // namespace MiniFramework

}  // namespace nayvo
