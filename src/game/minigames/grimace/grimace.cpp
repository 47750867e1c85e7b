/*
 * Runs the prank from the nap to the win window. Once the level has started, Intro flies the
 * camera to her face and then sends Msg::ShowUi, on which the HUD lets the player draw. DrawOver
 * ends the game: it stops the pen and the meter through `isGameover`, then plays WakeUp beside a
 * timer that opens the result.
 */
#include "game/minigames/grimace/grimace.h"

#include "framework/camera/camera_controller.h"
#include "framework/common.h"
#include "framework/resource_manager.h"
#include "framework/ui/ui_handle.h"
#include "framework/util.h"
#include "game/minigames/common/level_tools.h"
#include "game/minigames/grimace/grimace_main_view.h"

namespace nayvo {
namespace {

const CameraPoint kOverSofa{{1.36f, 5.22f, 7.02f}, {60, 10.27f, 0}, 60, 3};
const CameraPoint kOverFace{{1.9f, 2.93f, 9.47f}, {90, 90, 0}, 60, 1};
constexpr int kAwakeSofaLayer = 4;

/// Talk rows.
constexpr const char* kPlanTalk = "24";
constexpr const char* kSleepyTalk = "25";
constexpr const char* kAngryTalk = "26";

/// What the win window reports of the ending.
constexpr int kStoppedInTime = 1;
constexpr int kWokeHer = 2;

}  // namespace

NAYVO_COMPONENT(Grimace);

void Grimace::Load(const Fields& fields) {
  fields.Read("brush", brush);
  fields.Read("useMethodType", useMethodType, {"RaycastHitInfo", "WorldPoint", "NearestSurfacePoint", "DirectUV"});
  fields.Read("erase", erase);
}

void Grimace::OnCreated() {
  MapBase::OnCreated();
  const Object& map = GetObject();
  pen = map.Child("pen");
  ani_girl = map.Require<RoleAni>("Girl/Role");
  emojEff = map.Child("Main Camera/Zvk120_3_Emoji4");
  handAni = map.Require<Animator>("Main Camera/Zvk120_Nayvo2_Hand_Danshou");
}

void Grimace::OnFirstFrame() {
  // By then the player's own sofa has taken the place of the stand-in.
  After(0.1f, [this] { sofa = GetObject().Child("scene/other/shafa").Child(0); });
  // The effect is given far more time than a nap needs, so the handle is kept for DrawOver to end
  // it.
  sleepEff = PlayOnHead("Particles/Prefabs/Zvk120_Sleep1", 1000, {-0.147f, 0.088f, 0}, Vec3(0));
}

// The effect is parented to her head and then placed in local space, so it follows the head as she
// moves.
Object& Grimace::PlayOnHead(const char* effect, float seconds, Vec3 position, Vec3 angles) const {
  Object& shown = ResourceManager::PlayEffect(effect, Vec3(0), Vec3(1), seconds, false, ani_girl->head);
  shown.SetLocal({position, FromEuler(angles)});
  return shown;
}

void Grimace::OnStart() {
  MapBase::OnStart();
  UiHandle::OpenWindow<GrimaceMainView>();
  Start(Intro());
}

Routine Grimace::Intro() {
  handAni->GetObject().SetActive(true);
  After(0.5f, [this] {
    emojEff->SetActive(true);
    Broadcast(Msg::Show_Talk_Self, PickTalk(kPlanTalk));
  });
  co_await CameraController::FlyTo(kOverSofa);
  // Not awaited: the hand plays this while the camera flies on to her face.
  handAni->Play("shouhui");
  co_await CameraController::FlyTo(kOverFace);
  Broadcast(Msg::ShowUi, true);
}

void Grimace::DrawOver(bool isInterrupt) {
  // The flag is set and tested in one step, so a second call can't start another WakeUp or open a
  // second window. OnFrame stops on the same flag.
  if (std::exchange(isGameover, true)) return;
  if (sleepEff) sleepEff->Destroy();
  ani_girl->SetTrigger("Wake");
  pen->SetActive(false);
  SceneCamera().GetObject().Require<Animator>().SetEnabled(true);
  Start(WakeUp(isInterrupt));
  // WakeUp speaks its line after 0.2 + 1 = 1.2 s when he stopped in time and after 0.2 + 1.5 = 1.7
  // s otherwise, which leaves over 3 s to read it before the windows close.
  After(5, [isInterrupt] {
    UiHandle::CloseAllWindows();
    ShowWin({isInterrupt ? kStoppedInTime : kWokeHer});
  });
}

Routine Grimace::WakeUp(bool isInterrupt) {
  co_await Seconds(0.2f);
  // Needs the handle that OnFirstFrame fills 0.1 s late.
  Util::SetLayer(*sofa, kAwakeSofaLayer);
  Common::PlaySoundEffect(isInterrupt ? "SFX:005_girl_wakeup1" : "SFX:005_girl_wakeup2");
  ani_girl->SetTrigger(isInterrupt ? "Confused" : "Angry");
  if (!isInterrupt) PlayOnHead("Particles/Prefabs/Zvk120_Unhappy2", 10, {-0.176f, 0.086f, 0.045f}, {-90, 0, 0});
  co_await Seconds(isInterrupt ? 1 : 1.5f);
  Broadcast(Msg::Show_Talk_Tex, PickTalk(isInterrupt ? kSleepyTalk : kAngryTalk));
}

}  // namespace nayvo
