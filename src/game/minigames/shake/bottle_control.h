#pragma once

#include "engine/render/mesh_renderer.h"
#include "engine/time/tween.h"
#include "util/scene_singleton_lite.h"

namespace nayvo {

/// How the bottle shows its pressure. Its first child is the glass, whose first blend shape swells it and whose first
/// material reddens, and its second is the cap.
class BottleControl : public SceneSingletonLite<BottleControl> {
 public:
  /// The weight runs from 0, as it was made, to 100.
  void FunctionOfGetFat(float weight);
  static void FunctionOfGetFat(MeshRenderer& renderer, float weight);
  Routine BottleFromBigToNormalSlow();

  /// Keeps this share of the green and the blue.
  void BottleChangeColor(float factor);
  void BottleColorReturnNormal();

  /// Rattles by up to this many degrees until it is stopped. It replaces a running joggle.
  void BottleJoggle(float strength);
  void BottleStopJoggle();

  void BottleCapFlyAway();

 private:
  void Load(const Fields& fields) override;
  void OnCreated() override;
  void OnDisabled() override;
  void OnFirstFrame() override;
  Material& Glass() const { return bottleRenderer->materials.front(); }
  void Settle();

  Handle<MeshRenderer> bottleRenderer;
  Handle<Object> bottleCap;
  Color bottleColorInit = kWhite;
  /// The seconds of one round of the joggle.
  float bottleJoggleTimer = 0.6f;
  /// The weight that it loses a frame as it shrinks.
  float bottleColorReturnSpeed = 4;
  Tween tweenerJoggle;
  Quat joggleRest_{1, 0, 0, 0};
};

}  // namespace nayvo
