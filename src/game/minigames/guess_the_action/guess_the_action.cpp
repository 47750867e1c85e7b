/*
 * Stages her mime and her replies to the player's guess. OnStart looks the action up by the
 * level's `param` and must run before Act, which reads the camera, pose and animation from it.
 * Greet speaks a line and then brings Act in through a mask, and Act ends by asking for the
 * choices to be shown.
 */
#include "game/minigames/guess_the_action/guess_the_action.h"

#include "engine/core/text.h"
#include "engine/time/random.h"
#include "framework/camera/camera_controller.h"
#include "framework/ui/mask_view.h"
#include "framework/ui/ui_handle.h"
#include "framework/uti.h"
#include "game/minigames/guess_the_action/guess_the_action_view.h"

namespace nayvo {
namespace {

using Lines = std::array<const char*, 3>;

constexpr Lines enterSceneTalks{"20201", "20202", "20203"};
constexpr Lines successTextIDs{"20207", "20208", "20209"};
constexpr Lines failTextIDs{"20204", "20205", "20206"};
constexpr float kGreetingTime = 2;
constexpr float kCameraTime = 0.1f;

void SayAnother(const Lines& lines, int& lastIndex) {
  // Draws until the index changes, so no line comes twice running: after 1 only 0 or 2 can follow.
  // With a single line the loop might never end. The caller keeps the index, one for each set.
  const int previous = lastIndex;
  while (lastIndex == previous) lastIndex = Random::Range(0, static_cast<int>(lines.size()));
  Broadcast(Msg::TALK_By_StringTemplete, lines[lastIndex], GuessTheActionView::beginTalkPos);
}

}  // namespace

NAYVO_COMPONENT(GuessTheAction);

Vec3 GuessTheAction::ParseStringToVector3ByDouHao(std::string_view text) {
  // "(0,5,8)" reaches GetVector as "0,5,8".
  return Uti::GetVector(ReplaceAll(ReplaceAll(text, "(", ""), ")", ""));
}

void GuessTheAction::OnCreated() {
  MapBase::OnCreated();
  girl_ = GetObject().Require<RoleAni>("Girl/Role");
}

void GuessTheAction::OnStart() {
  MapBase::OnStart();
  currLevelTemplete = &RowOf(*this);
  currentAction = GuessTheActionTemplate::Tem(currLevelTemplete->param);
  // Stops here on an unknown name, since Act uses the action without a test.
  if (!currentAction) throw Error("there is no mime \"{}\"", currLevelTemplete->param);
  UiHandle::OpenWindow<GuessTheActionView>();
}

Routine GuessTheAction::Greet() {
  co_await Seconds(0.5f);
  Broadcast(Msg::TALK_By_StringTemplete_WithTime, Random::Pick(enterSceneTalks), GuessTheActionView::beginTalkPos,
            kGreetingTime);
  // Waits as long as the greeting is shown, so the mask doesn't cut it short.
  co_await Seconds(kGreetingTime);
  MaskView::Create([this] { Act(); }, {}, this);
}

void GuessTheAction::Act() {
  const std::vector<std::string> view = Split(currentAction->cameraInfo, "|");
  // The text has the form "position|angles|field of view", such as "(0,5,8)|(20,0,0)|45". Reading
  // part 2 first with `at` throws if parts are missing, which keeps the plain indexing below in
  // range.
  const float fieldOfView = ParseFloat(view.at(2)).value();
  SceneCamera().fieldOfView = fieldOfView;
  CameraController::TweenCamera(CameraPoint{ParseStringToVector3ByDouHao(view[0]),
                                            ParseStringToVector3ByDouHao(view[1]), fieldOfView, kCameraTime});
  const std::vector<std::string> pose = Split(currentAction->doActionPos, "|");
  PlaceParts(ParseStringToVector3ByDouHao(pose.at(0)), ParseStringToVector3ByDouHao(pose.at(1)));
  girl_->SetTrigger(currentAction->doActionName);
  Broadcast(Msg::Show_Select_Item);
}

void GuessTheAction::PlaceParts(Vec3 position, Vec3 angles) {
  // The children are moved and not the role itself, so zero vectors are enough to undo the pose.
  for (Object* part : girl_->GetObject().Children()) {
    part->SetLocalPosition(position);
    part->SetLocalEuler(angles);
  }
}

void GuessTheAction::PlaySuccessAniAndTalk() {
  // Takes back the offset that Act gave her for the mime.
  PlaceParts(Vec3(0), Vec3(0));
  // It is she who has failed, to stump the player.
  girl_->SetTrigger("Fail");
  GetObject().Child("Applause").SetActive(true);
  SayAnother(successTextIDs, successTextIndex);
}

// Her pose and animation stay as Act left them.
void GuessTheAction::PlayFailAniAndTalk() { SayAnother(failTextIDs, failTextIndex); }

}  // namespace nayvo
