/*
 * Sets up the room on creation and moves its camera between the front and the pulled-back view.
 * OnCreated gathers the characters, slots and camera spots before it lays the saved furniture,
 * which is looked up by slot. Pull opens the shell at once, while Reset closes it after a delay
 * that the next ShowShell cancels. The camera's flight and its change of projection run side by
 * side, and OnDrag pans within borders around yuanPoint.
 */
#include "game/hub/home/home.h"

#include <algorithm>

#include "data/define.h"
#include "data/save/user_data.h"
#include "data/tables/furniture_template.h"
#include "engine/cutscene/director.h"
#include "engine/physics/nav_agent.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/pointer/pointer_handler.h"
#include "framework/camera/camera_controller.h"
#include "framework/camera/viewchange.h"
#include "framework/role/role_ani.h"
#include "framework/static_utils.h"
#include "framework/trigger_check.h"
#include "framework/ui/mask_view.h"
#include "framework/util.h"

namespace nayvo {
namespace {

constexpr float kToOrthographicSeconds = 0.85f;
constexpr float kToPerspectiveSeconds = 0.8f;
/// The camera is back inside the room by then.
constexpr float kShellReturnSeconds = 0.7f;
constexpr float kMetresPerPixel = 0.01f;

Object& CameraObject() { return CameraController::Instanse()->GetObject(); }

void JumpTo(const CameraPoint& point) {
  CameraObject().SetPosition(point.p);
  CameraObject().SetEuler(point.r);
}

Object& Found(Object* object, const char* what) {
  if (!object) throw Error("the home scene has no {}", what);
  return *object;
}

}  // namespace

NAYVO_COMPONENT(Home);

void Home::OnCreated() {
  Ins = this;
  Object& girl = GetObject().Child("girl");
  agent = girl.Require<NavAgent>();
  pd = girl.Require<Director>();
  ani = girl.Require<RoleAni>("Role");
  roleBeginPos = girl.Position();
  roleBeginRota = girl.Euler();
  Object& plotCharacter = Found(Scene::Find("timeline"), "\"timeline\"").Child(0);
  timeLineRole = plotCharacter.Require<NavAgent>();
  timeAni = plotCharacter.Require<RoleAni>("Role");
  roofMat = GetObject().Child("roof").GetInChildren<MeshRenderer>();

  // Must come before the Furnish loop: without the slots, Furnish would skip the pieces, and
  // wallpaper needs formerWal.
  FindSlots();
  for (Object* walker : {&girl, &plotCharacter}) {
    // The trigger holds a Handle rather than a bare pointer, so a call after the room is gone does
    // nothing.
    TriggerCheck::RegistTrigger(walker, [home = Handle(this)](Collider&) {
      if (home) home->OnEnterAgent();
    });
  }
  for (const std::string& key : UserData::Single().furniture().useData) {
    if (const FurnitureTemplate* piece = FurnitureTemplate::Tem(key)) Furnish(*piece);
  }
  pd->stopped.Add(this, [this](Director& director) { OnPlayableStopd(director); });
}

void Home::FindSlots() {
  for (Object* slot : GetObject().Child("furniture").Children()) {
    // The floor and the near walls stay, and only change their textures.
    if (slot->name != "12" && slot->name != "13") Util::RemoveAllChildren(*slot);
    // A slot's name is its group's number, which SlotOf searches for: "5" is Window, "12" Ground
    // and "13" Wall.
    things[slot->name] = slot;
  }
  formerWal = GetObject().Child("furniture/13").Child(0);
  for (Object* spot : GetObject().Child("CameraPoint").Children()) cameraPoints[spot->name] = spot;
}

void Home::OnFirstFrame() { homeCamera = Found(Scene::FindWithTag("MainCamer"), "room camera").Require<Camera>(); }

void Home::OnRemoved() {
  if (pd) pd->stopped.Remove(this);
}

void Home::ShowShell(bool shown) {
  // A return that is still pending would put the roof back over the pulled-back view.
  shellReturn_.Stop();
  roofMat->SetEnabled(shown);
  formerWal->SetActive(shown);
  GetObject().Child("garden").SetActive(!shown);
}

Routine Home::MorphProjection(bool orthographic, float seconds) {
  // A morph only flips, and is ignored while another runs: asked for too soon, the two views would trade projections.
  const Handle<viewchange> morph = CameraObject().Require<viewchange>();
  while (morph->IsBusy()) co_await NextFrame();
  // Compared only after the wait, when the earlier morph has settled. A camera that already has
  // the wanted projection is left alone, since Change would flip it away.
  if (morph->GetObject().Require<Camera>().orthographic != orthographic) morph->Change(seconds);
}

void Home::FadeTo(Action call) { MaskView::Create(std::move(call), {}, this); }

void Home::Pull(Action call) {
  ShowShell(false);
  // Not awaited: the callback depends on the camera's flight alone, and the morph may still be
  // running when it comes.
  Start(MorphProjection(true, kToOrthographicSeconds));
  CameraController::TweenCamera(Define::yuanPoint, std::move(call));
}

void Home::ResetToPull() {
  ShowShell(false);
  JumpTo(Define::yuanPoint);
}

void Home::Reset(Action call, bool isCameraOrthogonal, float time) {
  ani->SetTrigger("idle");
  shellReturn_.Stop();
  // Keeping the handle lets a Pull within these 0.7 seconds cancel the return, and a second Reset
  // start the delay over. The delay applies even when the camera jumps.
  shellReturn_ = StaticUtils::DelayToDo(*this, kShellReturnSeconds, [this] { ShowShell(true); });
  if (isCameraOrthogonal) Start(MorphProjection(false, kToPerspectiveSeconds));
  agent->SetEnabled(true);
  agent->GetObject().SetPosition(roleBeginPos);
  agent->GetObject().SetEuler(roleBeginRota);
  // Any other value of time means a jump, however large it is; it is not used as a duration.
  if (time == kWithCameraMove) return CameraController::TweenCamera(Define::startcpData, std::move(call));
  JumpTo(Define::startcpData);
  if (call) call();
}

void Home::OnDrag(const PointerData& pointer) {
  Object& camera = CameraObject();
  const Vec3 right = camera.Right();
  // Turning the forward direction back by the view's pitch levels it, so that a vertical drag pans
  // over the floor instead of moving towards it.
  const Vec3 ahead = AngleAxis(-Define::yuanPoint.r.x, right) * camera.Forward();
  // The camera moves against the drag, so the room follows the pointer: 100 pixels to the right
  // take the camera 1 metre to the left.
  const Vec3 dragged = camera.Position() - (right * pointer.delta.x + ahead * pointer.delta.y) * kMetresPerPixel;
  const Vec3 offset = dragged - Define::yuanPoint.p;
  const auto [left, rightmost, nearest, farthest] = Define::borderArray;
  // The position is rebuilt from yuanPoint and the two clamped distances, so each axis stops at
  // its own border while the other still slides, and no drift off that plane builds up.
  camera.SetPosition(Define::yuanPoint.p + right * std::clamp(glm::dot(offset, right), left, rightmost) +
                     ahead * std::clamp(glm::dot(offset, ahead), nearest, farthest));
}

void Home::SetRoleActive(bool isActive) { CameraObject().SetActive(isActive); }

}  // namespace nayvo
