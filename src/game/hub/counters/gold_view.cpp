#include "game/hub/counters/gold_view.h"

#include <algorithm>

#include "data/save/user_data.h"
#include "engine/core/text.h"
#include "engine/ui/flourish.h"
#include "framework/msg_handle.h"

namespace nayvo {
namespace {

constexpr int kSteps = 10;
constexpr float kShareOfChangePerStep = 0.2f;
constexpr float kStepSeconds = 0.01f;

}  // namespace

NAYVO_COMPONENT(GoldView);

void GoldView::OnCreated() {
  goldTex_ = GetObject().Require<Text>("bg/value");
  MsgHandle::Instance().Add(Define::Msg::REFRESH_GOLD, this, [this] { Start(CountUp()); });
}

void GoldView::Init(const WindowArgs&) { ShowExactly(); }

void GoldView::ShowExactly() { goldTex_->text = std::to_string(UserData::Single().gold()); }

Routine GoldView::CountUp() {
  // A fraction means that another count is under way, and that one ends on the right amount.
  const std::optional<int> begin = ParseInt(goldTex_->text);
  if (!begin) co_return;
  GetObject().Require<Flourish>("bg/Icon").Restart();
  const auto from = static_cast<float>(*begin);
  const float space = (static_cast<float>(UserData::Single().gold()) - from) * kShareOfChangePerStep;
  for (int index = 0; index < kSteps; ++index) {
    // The count overshoots before it settles, but must not look like a debt.
    goldTex_->text = fmt::format("{:.7g}", std::max(0.f, space * static_cast<float>(index) + from));
    co_await Seconds(kStepSeconds);
  }
  ShowExactly();
}

}  // namespace nayvo
