#pragma once

#include "engine/render/camera.h"

namespace nayvo {

/// Morphs the home camera's projection from perspective to orthographic or back.
class viewchange : public Component {
 public:
  static inline Handle<viewchange> Instance;

  /// Starts in the next frame. During a change it only sets how long that one takes.
  void Change(float seconds);
  /// A change has been asked for, or is running.
  bool IsBusy() const { return ChangeProjection || _changing; }

 private:
  void OnCreated() override { Instance = this; }
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnLateFrame() override;
  Mat4 OwnProjection(bool orthographic) const;

  bool ChangeProjection = false;
  bool _changing = false;
  /// The two matrices are still to be taken for this change.
  bool isCanFuzhi = true;
  float ProjectionChangeTime = 1;
  float _currentT = 0;
  Handle<Camera> myCamera;
  Mat4 orthoMat{1};
  Mat4 persMat{1};
};

}  // namespace nayvo
