#include "game/minigames/yes_no/yes_no_view.h"

#include "engine/scene/motion.h"
#include "framework/common.h"
#include "framework/resource_manager.h"
#include "framework/timer_handle.h"
#include "framework/ui/ui_handle.h"

namespace nayvo {
namespace {

constexpr float kPulseTime = 0.3f;
constexpr float kPulseScale = 1.2f;
constexpr float kEffectTime = 3;
constexpr float kRoundGap = 1.5f;

int CountRounds(int cfgLevel) {
  int rounds = 0;
  for (const auto& [key, row] : LevelTemplate::Dic()) rounds += key.find(std::to_string(cfgLevel)) != key.npos;
  return rounds;
}

/// A round leads somewhere only in the level that played it, not in one that has come after.
bool InPlay(const Handle<MapBase>& level) { return level && level == MapBase::ins; }

}  // namespace

void YesNoView::OnCreated() {
  gauge_ = MyWidget::EvilPro::Create(GetObject().Child("Slider"), style_);
  counter_ = MyWidget::ProcessItem::Create(GetObject().Child("pro"));
  MsgHandle::Instance().Add(Msg::ADD_EVIL, this, &YesNoView::OnAddEvil);
  MsgHandle::Instance().Add(Msg::Show_Evil_Eff, this, &YesNoView::OnShowEvilEff);
  MsgHandle::Instance().Add(Msg::Show_Guid, this, &YesNoView::OnGuid);
}

void YesNoView::Init(const WindowArgs&) {
  isGameover = false;
  OnHideGuid();
  levelTotalProcess = CountRounds(MapBase::ins->cfgLevel);
  // The level before may still be stepping the gauge: that ends here, so that it moves and counts nothing in this one.
  TimerHandle::Ins().Remove(Timer::HashOf(gauge_.get()));
  gauge_->SetPro(0);
  counter_->SetTotalProCnt(levelTotalProcess);
  counter_->SetProCnt(0);
  WriteLevelLabel();
  StartRound(1);
}

void YesNoView::StartRound(int round) {
  if (auto* game = Playing<YesNoGame>()) game->ShowItems(round);
}

void YesNoView::OnGuid(bool left) { GetObject().Child(left ? "shouzhi_zuo" : "shouzhi_you").SetActive(true); }

void YesNoView::OnHideGuid() {
  for (const char* hand : {"shouzhi_zuo", "shouzhi_you"}) GetObject().Child(hand).SetActive(false);
}

void YesNoView::OnAddEvil(bool add) {
  if (IsShown()) isAddEvil = add;
}

void YesNoView::OnShowEvilEff() {
  if (!IsShown()) return;
  Common::PlaySoundEffect("SFX:light");
  // Under the hidden gauge an effect's time never runs out, so each level would leave one behind.
  if (gaugeEffect_) gaugeEffect_->Destroy();
  Object& icon = gauge_->evilIcon();
  const char* effect = isAddEvil ? "Particles/Prefabs/emoji_lv" : "Particles/Prefabs/emoji_hong";
  gaugeEffect_ = ResourceManager::PlayEffect(effect, icon.Position(), Vec3(1), kEffectTime, true, &icon);
  RunRoundStep(PulseGauge(MapBase::ins));
}

void YesNoView::RunRoundStep(Routine step) {
  if (!PlaysRoundsOutOfSight()) return void(Start(std::move(step)));
  // Not Start, whose routines end when the window is hidden, and with them any others that the window owns.
  Routines::Start(&roundSteps_, std::move(step));
}

Routine YesNoView::PulseGauge(Handle<MapBase> level) {
  co_await Motion::Scale(gauge_->evilIcon(), Vec3(kPulseScale), kPulseTime);
  Motion::Scale(gauge_->evilIcon(), Vec3(1), kPulseTime);
  if (!InPlay(level)) co_return;
  gauge_->AddPro(StepFor(isAddEvil, levelTotalProcess - 1), [this, level] { OnFinishItem(level); });
  if (isAddEvil) Common::PlayUIImpactFeedback(Common::kHapticTap);
}

void YesNoView::OnFinishItem(const Handle<MapBase>& level) {
  if ((!IsShown() && !PlaysRoundsOutOfSight()) || isGameover || !InPlay(level)) return;
  counter_->SetProCnt(counter_->proCnt() + 1);
  isGameover = counter_->proCnt() >= levelTotalProcess;
  RunRoundStep(GoOn(level));
}

/// After a pause, the next round or the win.
Routine YesNoView::GoOn(Handle<MapBase> level) {
  co_await Seconds(kRoundGap);
  if (!InPlay(level)) co_return;
  if (counter_->proCnt() < levelTotalProcess) {
    StartRound(counter_->proCnt() + 1);
  } else {
    UiHandle::CloseAllWindows();
    ShowWin();
  }
}

}  // namespace nayvo
