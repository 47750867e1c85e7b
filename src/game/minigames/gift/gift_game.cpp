/*
 * Plays the scenes before and after the game on the present. Intro creates the present in his
 * hand, has it handed over and then runs the switch it was given. IrisToCloseUp relies on the path
 * and the present that Intro has stored: it creates a second copy and shows it while the mask is
 * shut. Outro masks the way back to her, and Conclude plays her reaction before the result window
 * opens.
 */
#include "game/minigames/gift/gift_game.h"

#include "data/save/user_data.h"
#include "engine/core/text.h"
#include "engine/scene/motion.h"
#include "framework/camera/camera_controller.h"
#include "framework/common.h"
#include "framework/resource_manager.h"
#include "framework/ui/mask_view.h"
#include "framework/ui/ui_handle.h"
#include "services/tracking/dq.h"

namespace nayvo {
namespace {

const CameraPoint kBoredView{{-0.06f, 4.12f, 5.06f}, {25, 0, 0}, 60, 1};
const CameraPoint kReactionView{{-0.1f, 4.07f, 3.97f}, {20, 0, 0}, 60, 0};
const Vec3 kNearAngles{30.87f, -4.03f, 0};
const Vec3 kCloseUpPlace{-40, 8, 11};
const Vec3 kConfettiPlace{-0.08f, 4.34f, 9.88f};
/// His local z when he holds the present out, and when he has stepped back.
constexpr float kOffering = 6;
constexpr float kWithdrawn = 1;
constexpr float kStepTime = 0.9f;

void Say(const char* talkKey) { Broadcast(Msg::Show_Talk_Tex, PickTalk(talkKey)); }

}  // namespace

void GiftGame::OnCreated() {
  MapBase::OnCreated();
  const Object& map = GetObject();
  girlAni = map.Require<RoleAni>("girl/Role");
  girlHand = girlAni->GetObject().Child(RoleAni::kHandPath);
  boyAni = map.Child("boy/Hand");
  boyHand = boyAni->Child(RoleAni::kManHandPath);
  lightCon = map.Child(staging_.closeUpLight);
  sceneLight = map.Child("SceneLight");
  boyAni->Parent()->SetActive(false);
  MsgHandle::Instance().Add(Msg::GetEnti, this, &GiftGame::OnGetEnti);
}

Routine GiftGame::Intro(Action closeUpSwitch) {
  // The path is kept for IrisToCloseUp, which creates its copy from it. Only the part of `param`
  // before the first comma is used: "a,b" gives "Entities/<folder>/a".
  entiPath = fmt::format("Entities/{}/{}", staging_.folder, Split(RowOf(*this).param, ",").front());
  giveEnti = Instantiate(entiPath, boyHand);
  giveEnti->SetLocal({.scale = Vec3(staging_.giftScale)});
  Dq::SendAnimation(Dq::AniAction::play, Dq::AnimationType::LevelStart);
  co_await Seconds(1.5f);

  // The timer is set before the flight is awaited, so she turns sulky while the camera is still
  // moving.
  After(0.5f, [this] {
    girlAni->SetTrigger("Bored");
    Common::PlaySoundEffect("SFX:004_girl_unhappy");
  });
  co_await CameraController::FlyTo(kBoredView);
  Say(staging_.boredTalk);
  co_await Seconds(1.8f);

  // Started and not awaited: she reaches out 0.5 s later, while his step forward of 0.9 s is still
  // under way.
  Start(HandOver());
  co_await Seconds(0.5f);
  girlAni->SetTrigger("Get");
  co_await Seconds(1.9f);

  Dq::SendAnimation(Dq::AniAction::end, Dq::AnimationType::LevelStart);
  co_await CameraController::FlyTo({staging_.nearPosition, kNearAngles, 60, 1});
  co_await Seconds(1);
  closeUpSwitch();
}

void GiftGame::IrisToCloseUp(Action arrange) {
  // The copy stays hidden until ShowCloseUp, or it would be seen before the mask has shut.
  enti = Instantiate(entiPath, &GetObject());
  enti->SetActive(false);
  // `arrange` is captured by value because it runs after this method has returned. It comes after
  // ShowCloseUp, so it finds the copy in place and can still change the lights.
  const auto whileShut = [this, arrange] {
    ShowCloseUp();
    arrange();
  };
  // The present sits on the holding point of her hand, so the iris closes on both.
  MaskView::Create(*giveEnti, whileShut, *enti, {}, this);
}

Routine GiftGame::HandOver() {
  boyAni->Parent()->SetActive(true);
  co_await Motion::MoveLocal(*boyAni, Motion::Axis::Z, kOffering, kStepTime);
  // Not awaited, so HandOver ends here. He starts back 0.9 + 2 = 2.9 s after he first moved.
  Motion::MoveLocal(*boyAni, Motion::Axis::Z, kWithdrawn, kStepTime).SetDelay(2);
}

void GiftGame::OnGetEnti() {
  // The present is tested first: a message that comes before Intro has created it leaves `isGetd`
  // false, so a later one still counts.
  if (!giveEnti || std::exchange(isGetd, true)) return;
  Say(staging_.thanksTalk);
  giveEnti->SetParent(girlHand);
  // The scale is passed on to keep the one set in Intro.
  giveEnti->SetLocal({Vec3(0), FromEuler(staging_.giftAngles), giveEnti->LocalScale()});
}

void GiftGame::ShowCloseUp() {
  girlAni->Play("Idle");
  lightCon->SetActive(true);
  sceneLight->SetActive(false);
  enti->SetPosition(kCloseUpPlace);
  enti->SetActive(true);
  // The lesson is given on the first pass through the levels only.
  if (RowOf(*this).teaching && cfgLevel == UserData::Single().currLevel()) Broadcast(Msg::Show_Guid, true);
}

void GiftGame::LeaveCloseUp() {
  lightCon->SetActive(false);
  sceneLight->SetActive(true);
  CutTo(kReactionView.p, kReactionView.r);
  // A field of view has no effect on an orthographic camera, so perspective is restored in case
  // the close-up had switched it off.
  SceneCamera().orthographic = false;
  SceneCamera().fieldOfView = kReactionView.v;
}

void GiftGame::Outro(bool won) {
  MaskView::Create(*enti, [this] { LeaveCloseUp(); }, *girlHand, [this, won] { Start(Conclude(won)); }, this);
}

Routine GiftGame::Conclude(bool won) {
  Dq::SendAnimation(Dq::AniAction::play, Dq::AnimationType::LevelEnd);
  React(won);
  co_await Seconds(staging_.reactionTime);
  Dq::SendAnimation(Dq::AniAction::end, Dq::AnimationType::LevelEnd);
  // This has to come before the result window opens, or that window would be closed too.
  UiHandle::CloseAllWindows();
  won ? ShowWin() : ShowLoss();
}

void GiftGame::React(bool won) {
  Say(won ? staging_.winTalk : staging_.lossTalk);
  girlAni->SetTrigger(won ? "Success" : "Angry");
  if (!won) return;
  Common::PlaySoundEffect("SFX:004_girl_happy");
  ResourceManager::PlayEffect("Particles/Prefabs/Zvk120_Happy", kConfettiPlace, Vec3(1), 5, false);
}

}  // namespace nayvo
