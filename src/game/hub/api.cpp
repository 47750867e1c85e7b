/*
 * Chains the steps from launch to play through callbacks: a scene load closes the windows, its
 * callback swaps in the level's map, and StartPlay starts that map after a short delay. The scene
 * must be there before the map, and the map before StartPlay, which takes MapBase::ins at the
 * moment of the call.
 */
#include "game/hub/api.h"

#include "data/define.h"
#include "data/save/user_data.h"
#include "data/tables/level_template.h"
#include "engine/scene/template.h"
#include "framework/map_base.h"
#include "framework/persistence.h"
#include "framework/ui/talk_view.h"
#include "framework/ui/ui_handle.h"
#include "framework/voice.h"
#include "game/hub/home/home.h"
#include "game/hub/menu/home_view.h"
#include "services/consent/top_gdpr_tips.h"
#include "services/tracking/dq.h"

namespace nayvo {
namespace {

constexpr float kStartDelay = 0.1f;

}  // namespace

void API::GameLaunch() {
  UiHandle::OpenWindow<TalkView>();
  // A result window that was left for the consent scene has not resumed the music.
  Voice::PlayBgMusic();
  if (UserData::Single().maxUnlockLevel() == Define::kFirstLevel) {
    Dq::ins().GameStartTag(Dq::GameStartType::HOME);
    LoadNextLevel();
  } else {
    LoadSceneAnysc(Scene::HomeScene, LoadHomeUi);
  }
  TopGdprTips::SetOutGameLevelEnd(Dq::GdprJump);
}

void API::LoadNextLevel(Action call) {
  TalkView::CloseTalk();
  LoadSceneAnysc(Scene::GameScene, [call] { LoadLevel(0, [call] { StartPlay(call); }); });
}

void API::LoadSceneAnysc(Scene scene, Action call) {
  Persistence::LoadScene(static_cast<int>(scene), [call] {
    // Closing comes before the callback, or it would also close a window that the callback opens,
    // such as HomeView.
    UiHandle::CloseAllWindows();
    if (call) call();
  });
}

int API::TemplateIdOf(int level) {
  // With 56 rows, the level 56 above the first plays the first row again. Levels below the first
  // are clamped to it.
  return Define::kFirstLevel + std::max(level - Define::kFirstLevel, 0) % Define::LEVEL_CNT;
}

void API::LoadLevel(int level, Action call) {
  // The level itself is saved as the current one; only the map gets the folded row id.
  if (level == 0) level = UserData::Single().currLevel();
  UserData::Single().SetCurrLevel(level);
  const int templateId = TemplateIdOf(level);
  LoadMap(Define::mapName.at(LevelTemplate::Tem(templateId, 1)->type), templateId);
  if (call) call();
}

void API::LoadMap(const std::string& name, int cfgLevel) {
  if (MapBase* old = std::exchange(MapBase::ins, nullptr)) {
    old->Clear();
    // Hidden at once, so that its camera, colliders and pending steps never meet the new map.
    old->GetObject().SetActive(false);
    old->GetObject().Destroy();
  }
  Instantiate("Map/" + name).Require<MapBase>().cfgLevel = MapBase::lastCfgLevel = cfgLevel;
}

void API::StartPlay(Action call) {
  // The map is captured now and compared after the delay. If another has replaced it by then, it
  // is not started, but the callback still runs.
  Persistence::DelayInvoke(kStartDelay, [map = MapBase::ins, call] {
    // A map that was replaced in this very frame is still alive.
    if (map && map == MapBase::ins) map->OnStart();
    if (call) call();
  });
}

void API::LoadHomeUi() {
  if (Home::isAppointmentOpen > 0) return Home::Ins->AppiontmentBegin();
  if (Home::isOpeningPlot) return Home::Ins->OpeningPlot();
  UiHandle::OpenWindow<HomeView>();
}

}  // namespace nayvo
