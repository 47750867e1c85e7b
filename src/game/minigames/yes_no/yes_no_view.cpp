#include "game/minigames/yes_no/yes_no_view.h"

#include "engine/scene/motion.h"
#include "framework/common.h"
#include "framework/resource_manager.h"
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
  Start(PulseGauge());
}

Routine YesNoView::PulseGauge() {
  co_await Motion::Scale(gauge_->evilIcon(), Vec3(kPulseScale), kPulseTime);
  Motion::Scale(gauge_->evilIcon(), Vec3(1), kPulseTime);
  gauge_->AddPro(StepFor(isAddEvil, levelTotalProcess - 1), [this] { OnFinishItem(); });
  if (isAddEvil) Common::PlayUIImpactFeedback(Common::kHapticTap);
}

void YesNoView::OnFinishItem() {
  if ((!IsShown() && !CountsWhileHidden()) || isGameover) return;
  counter_->SetProCnt(counter_->proCnt() + 1);
  isGameover = counter_->proCnt() >= levelTotalProcess;
  After(kRoundGap, [this] {
    if (counter_->proCnt() < levelTotalProcess) return StartRound(counter_->proCnt() + 1);
    UiHandle::CloseAllWindows();
    ShowWin();
  });
}

}  // namespace nayvo
