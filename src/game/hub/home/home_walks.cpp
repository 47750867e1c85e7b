/*
 * Walks a character to a named spot in the home room and then runs a stored action behind a fade.
 * SetTargetPos keeps the action and moves the camera, StartWalk sets the walker going, OnLateFrame
 * carries the camera along, and OnEnterAgent ends the walk. isRoleMoving marks the time between
 * start and arrival, and sourceAgent and sourceAni point to whoever is walking. A single action is
 * held, so a new request replaces one that is still waiting.
 */
#include "data/save/user_data.h"
#include "data/tables/level_template.h"
#include "engine/physics/nav_agent.h"
#include "engine/render/camera.h"
#include "engine/scene/motion.h"
#include "engine/time/clock.h"
#include "framework/camera/camera_controller.h"
#include "framework/role/role_ani.h"
#include "game/hub/api.h"
#include "game/hub/home/home.h"

namespace nayvo {
namespace {

constexpr float kFieldOfView = 60;
constexpr float kCameraMoveSeconds = 1;
constexpr float kLookSeconds = 1;
constexpr float kLookHeight = 0.9f;
/// The share of its distance that the camera closes each second while it turns to her.
constexpr float kCloseInRate = 0.3f;
constexpr float kTurnSeconds = 0.45f;

void TurnTowards(Object& walker, Vec3 point) {
  // Keeps the walker's own height in the target, so the turn stays level and does not tilt the
  // body.
  Motion::LookAt(walker, {point.x, walker.Position().y, point.z}, kTurnSeconds);
}

}  // namespace

void Home::BeginGame(int level) {
  // 0 stands for the saved level; another number becomes the saved level.
  if (level == 0) level = UserData::Single().currLevel();
  UserData::Single().SetCurrLevel(level);
  const LevelTemplate* row = LevelTemplate::Tem(API::TemplateIdOf(level), 1);
  SetTargetPos(row ? row->target : "", [] { API::LoadNextLevel(); });
}

void Home::SetTargetPos(const std::string& targetType, Action call, NavAgent* source) {
  moveToTargetCall = std::move(call);
  // Without both a spot and a camera point there is no walk, but the action still runs after the
  // fade.
  if (!things.contains(targetType) || !cameraPoints.contains(targetType)) return FadeTo(moveToTargetCall);
  const Object& spot = *cameraPoints[targetType];
  // The callback runs when the camera move ends, so it holds a Handle to test and a copy of the
  // destination. Of source it keeps only whether one was given.
  CameraController::TweenCamera(
      {spot.Position(), spot.LocalEuler(), kFieldOfView, kCameraMoveSeconds},
      [home = Handle(this), destination = things[targetType]->Position(), isPlotCharacter = source != nullptr] {
        if (home) home->StartWalk(destination, isPlotCharacter);
      });
}

void Home::StartWalk(Vec3 destination, bool isPlotCharacter) {
  isRoleMoving = true;
  sourceAgent = isPlotCharacter ? timeLineRole : agent;
  sourceAni = isPlotCharacter ? timeAni : ani;
  // The first camera step is measured from here; a position left from an earlier walk would make
  // the camera jump.
  roleOldPos = sourceAgent->GetObject().Position();
  sourceAgent->SetDestination(destination);
  sourceAni->SetTrigger("walk");
}

// Late in the frame, so that the camera keeps step with a walker who has already moved.
void Home::OnLateFrame() {
  if (!isRoleMoving) return;
  Object& camera = CameraController::Instanse()->GetObject();
  const Vec3 position = sourceAgent->GetObject().Position();
  // The factor (1, 0, 1) drops the height: a step of (0.2, 0.1, -0.3) moves the camera by (0.2, 0,
  // -0.3).
  camera.SetPosition(camera.Position() + (position - roleOldPos) * Vec3(1, 0, 1));
  roleOldPos = position;
  // A walk that ends short of every trigger must not leave the game waiting.
  if (!sourceAgent->IsWalking()) OnEnterAgent();
}

void Home::OnEnterAgent() {
  // Arrival can be reported more than once. The first report clears the flag and the rest return
  // here, so one walk runs its action once.
  if (!std::exchange(isRoleMoving, false)) return;
  sourceAgent->SetEnabled(false);
  sourceAni->SetTrigger("idle");
  Object& camera = homeCamera->GetObject();
  TurnTowards(sourceAgent->GetObject(), camera.Position());
  sourceAgent = agent;
  sourceAni = ani;

  const Vec3 lookPoint = ani->GetObject().Position() + kUp * kLookHeight;
  // A fixed velocity, taken once from the starting distance: from 4 units away it is 1.2 units a
  // second, and the look lasts one second.
  const Vec3 approach = (lookPoint - camera.Position()) * kCloseInRate;
  Motion::LookAt(camera, lookPoint, kLookSeconds)
      .OwnedBy(this)
      .OnUpdate([&camera, approach] { camera.SetPosition(camera.Position() + approach * Clock::Delta()); })
      .OnComplete([this] { FadeTo(moveToTargetCall); });
}

}  // namespace nayvo
