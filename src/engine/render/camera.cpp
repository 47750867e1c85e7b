/*
 * Turns a camera's placement and lens settings into view and projection matrices, and converts
 * points between world and viewport space. Running cameras keep themselves in a roster, which Main
 * searches by tag. The matrices are worked out afresh at each call, so nothing needs refreshing
 * after the object moves or a setting changes.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include "engine/app/input.h"
#include "engine/scene/layer_mask.h"
#include "engine/scene/roster.h"

namespace nayvo {

NAYVO_COMPONENT(Camera);

void Camera::Load(const Fields& fields) {
  fields.Read("fieldOfView", fieldOfView);
  fields.Read("orthographic", orthographic);
  fields.Read("orthographicSize", orthographicSize);
  fields.Read("nearClip", nearClip);
  fields.Read("farClip", farClip);
  fields.Read("depth", depth);
  fields.Read("narrowestAspect", narrowestAspect);
  fields.Read("softness", softness);
  fields.Read("clear", clear, {"Color", "Depth"});
  fields.Read("background", background);
  uint32_t hidden = 0;
  ReadLayerMask(fields, "layers", cullingMask);
  ReadLayerMask(fields, "hiddenLayers", hidden);
  ReadLayerMask(fields, "softLayers", softLayers);
  // Taken out after both lists are read, so a layer named in both stays hidden.
  cullingMask &= ~hidden;
  if (const auto size = fields.Get<std::optional<Vec2>>("targetSize")) {
    target = std::make_shared<RenderTexture>(size->x, size->y);
  }
}

void Camera::OnEnabled() { Roster<Camera>::Join(this); }
void Camera::OnDisabled() { Roster<Camera>::Leave(this); }

Camera* Camera::Main() {
  Camera* newest = nullptr;
  for (Camera* camera : Roster<Camera>::All()) {
    // There is no early exit: a later match replaces an earlier one, so the roster's order
    // decides.
    if (camera->GetObject().tag.starts_with("MainCamer")) newest = camera;
  }
  return newest;
}

Vec2 Camera::PixelSize() const { return target ? Vec2(target->Width(), target->Height()) : Screen::Size(); }

Mat4 Camera::ViewMatrix() const {
  // The conjugate inverts a rotation only while the quaternion has unit length. The result takes a
  // point p to back * (p - position) and leaves out the object's scale.
  const Quat back = glm::conjugate(GetObject().Rotation());
  return Transform{back * -GetObject().Position(), back}.Matrix();
}

Mat4 Camera::ProjectionMatrix() const { return ProjectionFor(Aspect()); }

Mat4 Camera::ProjectionFor(float aspect) const {
  // An override wins whatever the aspect, so ViewFor gets it for every size too.
  if (override_) return *override_;
  if (!orthographic) {
    float angle = glm::radians(fieldOfView);
    // Keeps tan(angle / 2) * aspect constant. With 60 degrees, narrowestAspect 1 and aspect 0.5,
    // the half angle's tangent grows from 0.577 to 1.155, so the angle becomes about 98 degrees.
    if (aspect < narrowestAspect) angle = 2 * std::atan(std::tan(angle / 2) * narrowestAspect / aspect);
    return glm::perspectiveLH_NO(angle, aspect, nearClip, farClip);
  }
  const Vec2 half(orthographicSize * aspect, orthographicSize);
  return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Vec3 Camera::WorldToViewport(Vec3 world) const {
  const Vec4 seen = ViewMatrix() * Vec4(world, 1);
  const Vec4 clip = ProjectionMatrix() * seen;
  // In perspective, w is negative behind the camera, which mirrors x and y, so check z before
  // using them.
  return {Vec2(clip) / (clip.w != 0 ? clip.w : 1) * 0.5f + 0.5f, seen.z};
}

Ray Camera::ViewportToRay(Vec2 viewport) const {
  const Mat4 unproject = glm::inverse(ProjectionMatrix());
  const auto seenAt = [&](float clipDepth) {
    const Vec4 point = unproject * Vec4(viewport * 2.f - 1.f, clipDepth, 1);
    return Vec3(point) / point.w;
  };
  const Quat rotation = GetObject().Rotation();
  // Clip depth -1 is the near plane in the NO projections above.
  return {GetObject().Position() + rotation * seenAt(-1), rotation * glm::normalize(seenAt(0.9f) - seenAt(-1))};
}

Vec3 Camera::ViewportToWorld(Vec3 viewport) const {
  const Ray ray = ViewportToRay(viewport);
  const Vec3 forward = GetObject().Forward();
  // z is measured along the forward axis, but the ray starts on the near plane and may slant. With
  // z 10, a near plane at 0.3 and a dot product of 0.5, it travels 9.7 / 0.5 = 19.4.
  return ray.At((viewport.z - glm::dot(ray.origin - GetObject().Position(), forward)) /
                glm::dot(ray.direction, forward));
}

View Camera::ViewFor(int width, int height) const {
  return {ProjectionFor(static_cast<float>(width) / height) * ViewMatrix(),
          GetObject().Position(),
          GetObject().Rotation(),
          orthographic,
          width,
          height};
}

}  // namespace nayvo
