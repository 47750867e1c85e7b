/*
 * Flies the scene's camera through waypoints and frames targets for it. TweenCamera resets the
 * shared index and flag, then RunStep starts a tween for one point, whose completion starts the
 * next. That state and the current controller are static, so there is room for a single flight at
 * a time. Each tween step also records where the camera looks, from which SetTowardPos works out
 * its shift.
 */
#include "framework/camera/camera_controller.h"

#include "framework/util.h"

namespace nayvo {

NAYVO_COMPONENT(CameraController);

void CameraController::OnCreated() {
  current_ = this;
  camera_ = GetObject().Require<Camera>();
}

void CameraController::TweenCamera(const CameraPoint& point, Action complete, Action update) {
  TweenCamera(std::vector{point}, std::move(complete), std::move(update));
}

void CameraController::TweenCamera(std::vector<CameraPoint> points, Action complete, Action update) {
  isPlayMoveTween = true;
  index = 0;
  RunStep(std::move(points), std::move(complete), std::move(update));
}

Routine CameraController::FlyTo(CameraPoint point) {
  TweenCamera(point);
  co_await current_->tween;
}

void CameraController::RunStep(std::vector<CameraPoint> points, Action complete, Action update) {
  if (index >= points.size()) {
    // Cleared before the callback, so that a flight started in there keeps its flag. An empty list
    // also ends here at once.
    isPlayMoveTween = false;
    if (complete) complete();
    return;
  }
  CameraController& controller = *current_;
  Object& camera = controller.GetObject();
  const CameraPoint to = points[index];
  const Vec3 fromPosition = camera.Position();
  const Vec3 fromAngles = camera.Euler();
  const Vec3 toAngles = Util::GetLatelyVector(fromAngles, to.r);
  controller.tween = Tweens::Value(controller, 0.f, 1.f, to.t, [=, &camera, &controller](float y) {
    camera.SetPosition(Lerp(fromPosition, to.p, y));
    camera.SetEuler(Lerp(fromAngles, toAngles, Clamp01(y)));
    controller.towardPos_ = Util::GetIntersectWithLineAndPlane(camera.Position(), camera.Forward(), kRight, Vec3(0));
    if (update) update();
  });
  controller.tween.OnComplete([=] {
    ++index;
    RunStep(points, complete, update);
  });
}

void CameraController::RemoveTween() {
  isPlayMoveTween = false;
  tween.Kill();
}

void CameraController::SetTowardPos(Vec3 point) {
  GetObject().SetLocalPosition(GetObject().LocalPosition() + point - towardPos_);
  towardPos_ = point;
}

void CameraController::NearLook(const Object& target) {
  Object& object = GetObject();
  object.LookAt(target.Position());
  const Vec3 scale = target.LocalScale();
  const Vec3 edge = target.Position() + object.Right() * std::max(scale.x, std::max(scale.y, scale.z));
  // The part of the view that the target spans: a centre at 0.5 and an edge at 0.6 give 0.2. The
  // orthographic size is then cut to a fifth, or the camera covers 80% of the distance.
  const float share =
      2 * glm::distance(Vec2(camera_->WorldToViewport(target.Position())), Vec2(camera_->WorldToViewport(edge)));
  if (camera_->orthographic) {
    camera_->orthographicSize *= share;
  } else {
    object.SetPosition(Lerp(object.Position(), target.Position(), 1 - share));
  }
}

void CameraController::Adatp(const CameraData& data) {
  if (data.miP == Vec3(0) || data.maP == Vec3(0)) return;
  if (camera_->orthographic) {
    _resolutionScale = camera_->WorldToViewport(data.maP).x - camera_->WorldToViewport(data.miP).x;
    camera_->orthographicSize *= _resolutionScale;
    return;
  }
  const float slope = std::tan(glm::radians(camera_->fieldOfView / 2));
  const float aspect = camera_->Aspect();
  // Below the design aspect the width is the tighter side, so maP decides; otherwise miP and the
  // height do. With a slope of 1, an aspect of 0.5 and maP at (2, 0, 0), the line meets x = 0 at z
  // = -4.
  const float z = aspect < designAspect
                      ? Util::GetIntersectWithLineAndPlane(data.maP, {slope * aspect, 0, 1}, kRight, Vec3(0)).z
                      : -std::abs(Util::GetIntersectWithLineAndPlane(data.miP, {0, slope, 1}, kUp, Vec3(0)).z);
  const Vec3 place = GetObject().LocalPosition();
  GetObject().SetLocalPosition({place.x, place.y + offet, z});
}

}  // namespace nayvo
