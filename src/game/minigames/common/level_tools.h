#pragma once

#include <string>

#include "data/tables/level_template.h"
#include "engine/render/camera.h"
#include "framework/map_base.h"
#include "framework/msg_handle.h"
#include "framework/ui/window_arg.h"

/// The small steps that most mini-games take.
namespace nayvo {

using Msg = Define::Msg;

template <class... Values>
void Broadcast(Msg id, const Values&... values) {
  MsgHandle::Instance().Dispatcher(id, values...);
}

/// The row that a map plays. Throws when the table has none.
const LevelTemplate& RowOf(const MapBase& map, int round = 1);

/// One of a talk row's alternatives, at random. Throws when there is no such row.
std::string PickTalk(const std::string& talkKey);

/// The camera of the map in play. Throws when there is none.
Camera& SceneCamera();
/// The ray from it through the pointer.
Ray PointerRay();
/// Puts it there at once.
void CutTo(Vec3 position, Vec3 angles);

/// Open the result windows, over whatever is open.
void ShowWin(const WindowArgs& labels = {});
void ShowLoss(const WindowArgs& labels = {});

}  // namespace nayvo
