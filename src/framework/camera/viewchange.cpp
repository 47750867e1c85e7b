/*
 * Blends the camera between perspective and orthographic by mixing their projection matrices, then
 * flips the camera's own mode. Change only raises a flag; OnFrame turns it into a running change,
 * and OnLateFrame takes both matrices once and sets a new mix each frame until the time is up.
 */
#include "framework/camera/viewchange.h"

#include "engine/time/clock.h"
#include "framework/camera/camera_controller.h"

namespace nayvo {

NAYVO_COMPONENT(viewchange);

void viewchange::Change(float seconds) {
  ProjectionChangeTime = seconds;
  ChangeProjection = true;
}

void viewchange::OnFirstFrame() { myCamera = CameraController::Instanse()->mycamera(); }

void viewchange::OnFrame() {
  if (!std::exchange(ChangeProjection, false) || _changing) return;
  _currentT = 0;
  _changing = isCanFuzhi = true;
}

Mat4 viewchange::OwnProjection(bool orthographic) const {
  myCamera->ResetProjectionMatrix();
  const bool was = std::exchange(myCamera->orthographic, orthographic);
  const Mat4 projection = myCamera->ProjectionMatrix();
  myCamera->orthographic = was;
  return projection;
}

void viewchange::OnLateFrame() {
  if (!_changing) return;
  if (std::exchange(isCanFuzhi, false)) {
    orthoMat = OwnProjection(true);
    persMat = OwnProjection(false);
  }
  _currentT += Clock::Delta();
  if (_currentT < ProjectionChangeTime) {
    const float share = _currentT / ProjectionChangeTime;
    // The mode keeps its old value until the end, so it tells the direction here. The root hurries
    // the way to orthographic: a quarter of the time is already half the way.
    const Mat4 newMatrix =
        myCamera->orthographic ? Lerp(orthoMat, persMat, share) : Lerp(persMat, orthoMat, std::sqrt(share));
    myCamera->SetProjectionMatrix(newMatrix);
    return;
  }
  _changing = false;
  myCamera->orthographic = !myCamera->orthographic;
  myCamera->ResetProjectionMatrix();
}

}  // namespace nayvo
