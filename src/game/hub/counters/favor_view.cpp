/*
 * Splits the saved intimacy into a level and the way to the next, when the window opens and again
 * after each Refresh_Intimacy message.
 */
#include "game/hub/counters/favor_view.h"

#include <cmath>

#include "data/save/user_data.h"
#include "engine/ui/flourish.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/msg_handle.h"
#include "game/hub/hub_tools.h"

namespace nayvo {
namespace {

constexpr const char* kLevelText = "10107";

}  // namespace

NAYVO_COMPONENT(FavorView);

void FavorView::OnCreated() {
  MsgHandle::Instance().Add(Define::Msg::Refresh_Intimacy, this, [this] { After(0, [this] { Refresh(); }); });
}

void FavorView::Refresh() {
  // An intimacy of 3.25 shows level 3 and a bar one quarter full; at exactly 4 the bar is empty
  // again.
  const float favor = UserData::Single().intimacy();
  const float level = std::floor(favor);
  GetObject().Require<Image>("Favor/Value").fillAmount = favor - level;
  GetObject().Require<Text>("Favor/Text").text = TextWithNumber(kLevelText, static_cast<int>(level));
  GetObject().Require<Flourish>("Favor/Heart").Restart();
}

}  // namespace nayvo
