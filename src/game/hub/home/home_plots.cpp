/*
 * Plays the cutscenes of the home room and turns the end of each clip into the next step. A date
 * plot starts in AppiontmentBegin, runs on the director pd, and comes back through
 * OnPlayableStopd, which reads the clip's name to choose what follows. The row's clip list and
 * choice text wait in members meanwhile, so AppiontmentBegin must run before another clip of that
 * plot is asked for.
 */
#include "data/tables/level_template.h"
#include "engine/app/frame_loop.h"
#include "engine/core/text.h"
#include "engine/cutscene/director.h"
#include "engine/physics/nav_agent.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/time/random.h"
#include "framework/camera/camera_controller.h"
#include "framework/role/role_ani.h"
#include "framework/ui/ui_handle.h"
#include "game/hub/api.h"
#include "game/hub/home/home.h"
#include "game/hub/menu/furniture_view.h"
#include "game/minigames/appointment/appointment.h"
#include "game/minigames/appointment/appointment_sure_view.h"
#include "services/tracking/dq.h"

namespace nayvo {
namespace {

constexpr int kOpeningClips = 4;
constexpr char kDoorSlot[] = "11";

}  // namespace

void Home::AppiontmentBegin() {
  Dq::SendAnimation(Dq::AniAction::play, Dq::AnimationType::Appolit_1);
  // Reads the waiting level and clears it to 0 in one step, so the request is spent even if the
  // lookup below throws.
  const int level = std::exchange(isAppointmentOpen, 0);
  const LevelTemplate* row = LevelTemplate::Tem(level, 1);
  if (!row) throw Error("there is no level {} to take a date plot from", level);
  Appointment::appointmentId = row->date;
  appointmentTimeline = Split(row->plot, ";");
  appointmentSelect = row->plotSelect;
  PlayAppointmentTimeline(AppointmentTimeline::Begin);
}

void Home::PlayAppointmentTimeline(AppointmentTimeline index) {
  // An index beyond the clips that the plot lists makes at() throw.
  pd->Play(Resources::Require<Cutscene>("Playable/Appointment/" + appointmentTimeline.at(static_cast<size_t>(index))));
}

void Home::OpeningPlot() {
  isOpeningPlot = false;
  // The clip's name must contain "open", because OnPlayableStopd tells an opening from a date clip
  // by that text.
  pd->Play(Resources::Require<Cutscene>(fmt::format("Playable/Opening/open{}", Random::Range(1, kOpeningClips + 1))));
}

// A plot's clips are named for its date and their step: "1001_1" invites, "1001_2" accepts and "1001_3" declines.
void Home::OnPlayableStopd(const Director& director) {
  if (FrameLoop::IsQuitting()) return;
  const std::string& name = director.cutscene->name;
  // Tested before the split: a name such as "open3" has no step after an underscore and would
  // match none of the branches below.
  if (name.find("open") != name.npos) return API::LoadHomeUi();

  const std::vector<std::string> parts = Split(name, "_");
  const std::string step = parts.size() > 1 ? parts[1] : "";
  if (step == "1") {
    Dq::SendAnimation(Dq::AniAction::end, Dq::AnimationType::Appolit_1);
    UiHandle::OpenWindow<AppointmentSureView>(-1, {appointmentSelect});
  } else if (step == "2") {
    LeaveForDate();
  } else if (step == "3") {
    Dq::SendAnimation(Dq::AniAction::end, Dq::AnimationType::Appolit_2);
    AppointmentOver();
    // One argument, whatever its text, makes the list non-empty. FurnitureView then takes itself
    // to be opened after a level, and its Begin button loads the next one directly.
    FadeTo([] { UiHandle::OpenWindow<FurnitureView>(-1, {""}); });
  }
}

void Home::LeaveForDate() {
  const auto startDate = [] {
    Dq::SendAnimation(Dq::AniAction::end, Dq::AnimationType::Appolit_2);
    API::LoadSceneAnysc(API::Scene::GameScene, Appointment::Create);
  };
  // Passing timeLineRole makes StartWalk move the plot's character in place of the usual one. The
  // scene loads only after the walk and the fade.
  SetTargetPos(kDoorSlot, startDate, timeLineRole);
}

void Home::AppointmentOver() {
  ani->GetObject().SetActive(true);
  if (Object* timeline = Scene::Find("timeline")) timeline->SetActive(false);
  homeCamera->GetObject().SetActive(true);
  CameraController::ResetToTrs(homeCamera->GetObject());
}

}  // namespace nayvo
