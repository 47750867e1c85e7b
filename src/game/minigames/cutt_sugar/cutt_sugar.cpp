/*
 * While the player holds, the toothpick moves from node to node, loosening pieces and leaving a
 * trail. Reaching the last node starts Finish, and a press that lasts too long starts Crack; both
 * set isGameover, which stops the cutting and refuses new presses. OnDown sets the deadlines that
 * OnFrame tests. Nothing can be pressed until ShowSugarModel has found the model.
 */
#include "game/minigames/cutt_sugar/cutt_sugar.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/motion.h"
#include "engine/time/clock.h"
#include "framework/common.h"
#include "framework/ui/ui_handle.h"
#include "game/minigames/cutt_sugar/cutt_sugar_view.h"

namespace nayvo {
namespace {

/// Real seconds into a press.
constexpr double kWarningTime = 2;
// This leaves 1.5 seconds after the warning. Letting go and pressing again starts both times
// afresh.
constexpr double kCrackTime = 3.5;
constexpr float kCutSpeed = 2;
const Vec3 moveLinePointOffset{0, 0.15f, 0};
constexpr float kTrailWidth = 0.3f;
constexpr float kTrailSpacing = 0.1f;

/// Nudges a piece a share of the way towards the middle of its own mesh, which is away from the candy's.
void Loosen(Object& piece, float share) {
  const std::vector<Vertex>& vertices = piece.Require<MeshRenderer>().GetMesh()->vertices;
  // The average of the vertices serves as the middle. For a piece at 0 whose average is x = 1, a
  // share of 0.2 moves it to x = 0.2.
  Vec3 sum(0);
  for (const Vertex& vertex : vertices) sum += vertex.position;
  Motion::MoveLocal(piece, Lerp(piece.LocalPosition(), sum / static_cast<float>(vertices.size()), share), 0.2f);
}

void ShowOff(Object& piece) {
  constexpr float kLiftTime = 0.3f;
  Motion::MoveLocal(piece, {0, 0.2f, -0.05f}, kLiftTime).SetEase(Ease::Linear);
  Motion::RotateLocal(piece, {30, 0, 0}, kLiftTime).SetEase(Ease::Linear);
  // The spin waits for the lift because both turn the same object. It needs the full turn mode, as
  // the shortest way to 360 degrees is no turn.
  Motion::RotateLocal(piece, {30, 0, 360}, 3.5f, Motion::Turn::Full)
      .SetEase(Ease::Linear)
      .SetLoops(3)
      .SetDelay(kLiftTime);
}

}  // namespace

NAYVO_COMPONENT(CuttSugar);

CuttSugar::CuttSugar()
    : GiftGame({.folder = "CuttSugar",
                .closeUpLight = "CutSugarLight",
                .giftScale = 0.007f,
                .giftAngles = {180, 0, 0},
                .nearPosition = {-0.18f, 3.86f, 6.48f},
                .boredTalk = "31",
                .thanksTalk = "32",
                .winTalk = "33",
                .lossTalk = "34",
                .reactionTime = 3}) {}

void CuttSugar::Load(const Fields& fields) { fields.Read("moveLineMa", moveLineMa); }

void CuttSugar::OnCreated() {
  GiftGame::OnCreated();
  finishLight = GetObject().Child("FinishLight");
}

void CuttSugar::OnStart() {
  MapBase::OnStart();
  haveFinishPice.clear();
  UiHandle::OpenWindow<CuttSugarView>();
  Start(Intro([this] { ShowSugarModel(); }));
}

void CuttSugar::ShowSugarModel() {
  IrisToCloseUp([this] {
    CutTo({-40, 16.6f, -28}, {15, 0, 0});
    SceneCamera().fieldOfView = 60;
    finishLight->SetActive(false);
    enti->SetLocalEuler({60, 180, 0});
    // From here on OnDown accepts presses, so ResetData has to follow at once: Cut reads the node
    // list that it fills.
    cutSugarModel = enti->Require<CuttSugarModel>("MovePath");
    cutSugarModel->ResetData();
    Broadcast(Msg::StartCutSugar);
  });
}

void CuttSugar::LeaveCloseUp() {
  finishLight->SetActive(false);
  GiftGame::LeaveCloseUp();
}

void CuttSugar::OnDown() {
  if (isGameover || !cutSugarModel) return;
  isClickDown = true;
  startShowRedLightTime = Clock::RealTime() + kWarningTime;
  gameFailTime = Clock::RealTime() + kCrackTime;
  cutSugarModel->PlayYaQianAni("Man");
  cutSugarModel->ShowOrHideMoveEffect(true);
  // The trail is made on the first press, and later presses extend the same line.
  if (guideLine) return;
  guideLine = Object::Create("Trail", enti).Add<LineRenderer>();
  guideLine->material = moveLineMa;
  guideLine->width = kTrailWidth;
}

void CuttSugar::OnUp() {
  isClickDown = false;
  Broadcast(Msg::ShowOrHideRedLight, false);
  if (!cutSugarModel) return;
  cutSugarModel->PlayYaQianAni("Idle");
  cutSugarModel->ShowOrHideMoveEffect(false);
}

void CuttSugar::OnFrame() {
  if (!isClickDown || isGameover) return;
  if (Clock::RealTime() >= startShowRedLightTime) {
    Broadcast(Msg::ShowOrHideRedLight, true);
    // This is reached on each frame after the warning time, and the model ignores a trigger it
    // already has.
    cutSugarModel->PlayYaQianAni("Kuai");
  }
  if (Clock::RealTime() < gameFailTime) return Cut();
  Start(Crack());
}

void CuttSugar::Cut() {
  Object& toothpick = *cutSugarModel->tranYaQian;
  const CuttSugarPoint& currentMoveToPoint = *cutSugarModel->allNodePoint.at(currentPoinIndex);
  // ResetData puts the toothpick on the first node without this offset, so the cut begins with a
  // rise of 0.15, which takes about 0.075 seconds at kCutSpeed.
  const Vec3 currentMovePos = currentMoveToPoint.GetObject().LocalPosition() + moveLinePointOffset;
  toothpick.SetLocalPosition(MoveTowards(toothpick.LocalPosition(), currentMovePos, kCutSpeed * Clock::Delta()));
  // Exact comparison works because MoveTowards lands on the target itself when it is within one
  // step.
  if (toothpick.LocalPosition() == currentMovePos) ReachNode(currentMoveToPoint);
  if (isGameover) return;
  Common::PlayUIImpactFeedback(Common::kHapticStroke);
  ExtendTrail();
}

void CuttSugar::ReachNode(const CuttSugarPoint& node) {
  if (node.cutdownPice) {
    Common::PlayUIImpactFeedback(Common::kHapticBreak);
    Common::PlaySoundEffect("SFX:separate");
    Loosen(*node.cutdownPice, 0.2f);
  }
  if (node.finishRightPice) haveFinishPice.push_back(node.finishRightPice);
  // With ten nodes, the index goes from 9 to 10 here and the candy is done.
  if (++currentPoinIndex == cutSugarModel->allNodePoint.size()) Start(Finish());
}

void CuttSugar::ExtendTrail() {
  std::vector<Vec3>& finishPos = guideLine->points;
  const Vec3 currentPos = cutSugarModel->tranYaQian->Position();
  // Without a minimum distance the line would gain a point on each frame.
  if (glm::distance(currentPos, lastPos) < kTrailSpacing) return;
  finishPos.push_back(currentPos);
  lastPos = currentPos;
}

Routine CuttSugar::Crack() {
  for (const Handle<Object>& piece : haveFinishPice) Loosen(*piece, 0.15f);
  isGameover = true;
  guideLine->SetEnabled(false);
  // Ends the press as a release would: the red light goes out, the toothpick idles and its effect
  // stops.
  OnUp();
  co_await Seconds(1.5f);
  Outro(false);
}

Routine CuttSugar::Finish() {
  isGameover = true;
  guideLine->SetEnabled(false);
  cutSugarModel->tranYaQian->SetActive(false);
  for (const Handle<Object>& piece : haveFinishPice) ShowOff(*piece);
  Broadcast(Msg::CutSugarShowFinishStar, true);
  // The finish light takes over from the close-up's lights until LeaveCloseUp turns it off.
  lightCon->SetActive(false);
  finishLight->SetActive(true);
  co_await Seconds(3);
  Outro(true);
}

}  // namespace nayvo
