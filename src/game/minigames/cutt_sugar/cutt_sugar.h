#pragma once

#include "engine/render/line_renderer.h"
#include "game/minigames/cutt_sugar/cutt_sugar_model.h"
#include "game/minigames/gift/gift_game.h"

namespace nayvo {

/// He brings her a sugar candy. Holding pushes a toothpick round its shape, and holding too long cracks it.
class CuttSugar : public GiftGame {
 public:
  CuttSugar();

  void OnStart() override;
  /// Switches to the close-up.
  void ShowSugarModel();
  void OnDown();
  void OnUp();
  bool IsOver() const { return isGameover; }

 private:
  void Load(const Fields& fields) override;
  void OnCreated() override;
  void OnFrame() override;
  void LeaveCloseUp() override;

  void Cut();
  void ReachNode(const CuttSugarPoint& node);
  void ExtendTrail();
  Routine Crack();
  Routine Finish();

  Material moveLineMa = QuadBatch::DefaultMaterial();
  Handle<Object> finishLight;
  Handle<CuttSugarModel> cutSugarModel;
  Handle<LineRenderer> guideLine;
  /// The pieces of the shape that the cut has passed.
  std::vector<Handle<Object>> haveFinishPice;
  size_t currentPoinIndex = 0;
  /// Where the toothpick was at the trail's last point.
  Vec3 lastPos{0};
  bool isClickDown = false;
  /// In real time.
  double startShowRedLightTime = 0;
  double gameFailTime = 0;
};

}  // namespace nayvo
