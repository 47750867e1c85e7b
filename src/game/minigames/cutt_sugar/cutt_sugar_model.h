#pragma once

#include "engine/animation/animator.h"
#include "game/minigames/cutt_sugar/cutt_sugar_point.h"

namespace nayvo {

/// A candy's cut line and its toothpick. The nodes are this object's children, in the order of their numbers.
class CuttSugarModel : public Component {
 public:
  /// The toothpick, in the same space as the nodes.
  Handle<Object> tranYaQian;
  std::vector<Handle<CuttSugarPoint>> allNodePoint;

  /// Puts the toothpick on the first node.
  void ResetData();
  /// Sets "Idle", "Man" (slow) or "Kuai" (hurried), unless that was the last trigger set.
  void PlayYaQianAni(const std::string& trigger);
  void ShowOrHideMoveEffect(bool shown) { moveEffectGo->SetActive(shown); }
  /// The nodes' world positions.
  std::vector<Vec3> GetPath() const;

 private:
  void Load(const Fields& fields) override;
  void OnCreated() override;
  void DrawPath();

  std::vector<Handle<Object>> m_Nodes;
  Handle<Animator> yaQianAni;
  Handle<Object> moveEffectGo;
  std::string yaQianAniStr = "Idle";
  /// For whoever authors a candy: "showsPath" in the template draws the line in this colour.
  bool showsPath_ = false;
  Color m_Color{0, 1, 0, 1};
};

}  // namespace nayvo
