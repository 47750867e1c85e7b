#pragma once

#include "engine/dialogue/tree_controller.h"
#include "engine/time/curve.h"
#include "framework/map_base.h"
#include "framework/role/role_ani.h"

namespace nayvo {

/// Truth or dare around a bottle. The level's dialogue tree plays it; this gives the tree its stage. It cannot be lost.
class TruthDare : public MapBase {
 public:
  static inline Handle<TruthDare> Instance;

  Handle<TreeController> treeController;
  /// The label that the win is reported with.
  int dq_levelend_v3 = 0;

  void OnStart() override;

  /// One spin, which stops near yaw 0 for her and near yaw 180 for him.
  Routine RotateBottle(bool isToGirl, Action onOver);
  void SetLevelEndDqValue(int value) { dq_levelend_v3 = value; }
  void Finish() const;

 private:
  void Load(const Fields& fields) override;
  void OnCreated() override;

  Handle<RoleAni> roleAniGirl;
  Handle<RoleAni> roleAniBoy;
  Handle<Object> bottleObject;
  Handle<Object> cameraObject;
  /// The bucket of confetti, and the coconut costume that he wears over his shirt.
  Handle<Object> bucketObject;
  Handle<Object> braObject;
  /// The share of a spin's turn that is done, over the share of its time.
  Curve rotateCurve;
  float rotateDuration = 4;
  int rotateRound = 12;
};

}  // namespace nayvo
