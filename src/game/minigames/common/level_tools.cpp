/*
 * Table lookups, camera steps and result windows for the levels. A missing row throws with its
 * key, so callers can use what they get without a check.
 */
#include "game/minigames/common/level_tools.h"

#include "data/tables/talk_template.h"
#include "engine/app/input.h"
#include "engine/core/text.h"
#include "engine/time/random.h"
#include "framework/camera/camera_controller.h"
#include "framework/ui/ui_handle.h"
#include "game/hub/results/end_view.h"
#include "game/hub/results/gameover_view.h"

namespace nayvo {

const LevelTemplate& RowOf(const MapBase& map, int round) {
  const LevelTemplate* row = LevelTemplate::Tem(map.cfgLevel, round);
  if (!row) throw Error("there is no level row {}:{}", map.cfgLevel, round);
  return *row;
}

std::string PickTalk(const std::string& talkKey) {
  const TalkTemplate* row = TalkTemplate::Tem(talkKey);
  if (!row) throw Error("there is no talk row {}", talkKey);
  // Alternatives are parted by semicolons: "a;b;c" gives one of three, and a row without a
  // semicolon gives its whole text.
  return Random::Pick(Split(row->talk, ";"));
}

Camera& SceneCamera() { return CameraController::Instanse()->mycamera(); }

Ray PointerRay() { return SceneCamera().ScreenToRay(Input::Position()); }

void CutTo(Vec3 position, Vec3 angles) {
  // The position is in world space but the angles are local, so a turned parent would turn the
  // view too.
  Object& camera = SceneCamera().GetObject();
  camera.SetPosition(position);
  camera.SetLocalEuler(angles);
}

void ShowWin(const WindowArgs& labels) { UiHandle::OpenWindow<EndView>(-1, labels); }
void ShowLoss(const WindowArgs& labels) { UiHandle::OpenWindow<GameoverView>(-1, labels); }

}  // namespace nayvo
