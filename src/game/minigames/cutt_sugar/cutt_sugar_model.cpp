/*
 * Collects the node children once, in cutting order, and hides the toothpick. ResetData must run
 * before a cut: it fills allNodePoint from that order and shows the toothpick at the start.
 */
#include "game/minigames/cutt_sugar/cutt_sugar_model.h"

#include "engine/render/line_renderer.h"
#include "game/minigames/cutt_sugar/cutt_sugar_path.h"

namespace nayvo {

NAYVO_COMPONENT(CuttSugarModel);
NAYVO_COMPONENT(CuttSugarPoint);

void CuttSugarModel::Load(const Fields& fields) {
  fields.Read("tranYaQian", tranYaQian);
  fields.Read("showsPath", showsPath_);
  fields.Read("m_Color", m_Color);
}

void CuttSugarModel::OnCreated() {
  for (Object* child : GetObject().Children()) {
    if (child->Get<CuttSugarPoint>()) m_Nodes.emplace_back(child);
  }
  // Sorted as numbers, since as text "ndoe_10" would come before "ndoe_9". Nodes with equal
  // numbers keep their order as children.
  std::ranges::stable_sort(m_Nodes, {}, [](const Object* node) { return CuttSugarPath::NumberIn(node->name); });
  yaQianAni = tranYaQian->Require<Animator>();
  moveEffectGo = tranYaQian->Child("Zvk120_Candy10_smoke");
  ShowOrHideMoveEffect(false);
  tranYaQian->SetActive(false);
}

void CuttSugarModel::ResetData() {
  GetObject().SetLocalPosition(Vec3(0));
  allNodePoint.clear();
  for (const Handle<Object>& node : m_Nodes) allNodePoint.emplace_back(node->Require<CuttSugarPoint>());
  tranYaQian->SetActive(true);
  // A candy without nodes throws here.
  tranYaQian->SetLocalPosition(m_Nodes.at(0)->LocalPosition());
  PlayYaQianAni("Idle");
  if (showsPath_) DrawPath();
}

void CuttSugarModel::PlayYaQianAni(const std::string& trigger) {
  if (trigger == yaQianAniStr) return;
  // The old trigger is reset so that one the animator has not used yet can't fire after the new
  // one.
  yaQianAni->ResetTrigger(std::exchange(yaQianAniStr, trigger));
  yaQianAni->SetTrigger(trigger);
}

std::vector<Vec3> CuttSugarModel::GetPath() const {
  std::vector<Vec3> path;
  for (const Handle<Object>& node : m_Nodes) path.push_back(node->Position());
  return path;
}

void CuttSugarModel::DrawPath() {
  auto& line = GetObject().GetOrAdd<LineRenderer>();
  line.points = GetPath();
  line.color = m_Color;
  // Draws the line even where the candy would cover it.
  line.material.depthTest = false;
}

}  // namespace nayvo
