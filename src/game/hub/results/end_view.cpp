// The win window as it opens. Its buttons are in end_view_buttons.cpp.
#include "game/hub/results/end_view.h"

#include <cmath>

#include "data/define.h"
#include "data/save/user_data.h"
#include "data/tables/level_template.h"
#include "data/tables/skin_template.h"
#include "engine/core/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/flourish.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/common.h"
#include "framework/map_base.h"
#include "framework/ui/ui_handle.h"
#include "framework/uti.h"
#include "framework/voice.h"
#include "game/hub/api.h"
#include "game/hub/counters/counter_view.h"
#include "game/hub/home/home.h"
#include "game/hub/hub_tools.h"
#include "game/hub/popups/skin_show_view.h"
#include "services/ads/ads_manager.h"
#include "services/tracking/dq.h"

namespace nayvo {
namespace {

// The number of arguments tells the cases apart, not their content: GameoverView passes three for
// a skipped level.
constexpr size_t kSkipArguments = 3;
constexpr size_t kDateArguments = 6;

constexpr float kSwingSeconds = 1;
constexpr float kDoubleFrom = 197;
constexpr float kTripleFrom = 86;
constexpr float kNextDelay = 5;

constexpr float kFillSeconds = 0.9f;
constexpr float kOutfitPopupDelay = 0.9f;
/// A progress of this many percent completes the outfit.
constexpr int kCompleteFrom = 96;

/// The rating prompt comes as the first of these levels is won, or as the second is reached.
constexpr int kEarlyRatingLevel = 1001;
constexpr int kLateRatingLevel = 1003;
constexpr int kFirstDate = 1001;
constexpr int kCrossPosition = 2;

}  // namespace

NAYVO_COMPONENT(EndView);

// Only the distance counts, not the side: 200 gives 2, -100 gives 3 and 50 gives 4. The outer
// bound has to be tested first, since whatever passes it passes the inner one too.
int EndView::MultiplierAt(float offset) {
  if (std::abs(offset) >= kDoubleFrom) return 2;
  return std::abs(offset) >= kTripleFrom ? 3 : 4;
}

void EndView::OnCreated() {
  BindClick(*this, "Sure", [this] { OnSure(); });
  BindClick(*this, "Back", [this] { OnBack(); });
  noThanks_ = BindClick(*this, "noThanks", [this] { OnNext(); });
  moneyEff_ = GetObject().Child("ef_money");
  awardZhen_ = GetObject().Child("award/award/con/point");

  // The pointer's position is measured from the middle of the track, so a track 600 wide lets it
  // swing from -300 to 300. One crossing takes a second, and Yoyo brings it back the same way.
  const float reach = GetObject().Require<RectTransform>("award/award/con").Size().x / 2;
  tween_ = Tweens::Value(this, -reach, reach, kSwingSeconds, [this](float offset) { MovePointer(offset); })
               .SetEase(Ease::Linear)
               .SetLoops(-1, LoopType::Yoyo);
}

void EndView::MovePointer(float offset) {
  Vec3 position = awardZhen_->LocalPosition();
  position.x = offset;
  awardZhen_->SetLocalPosition(position);
  // Kept for OnVideoClosed, which pays by the pointer's last position. With an award of 50, a
  // pointer in the middle shows "+ 200".
  awardScale_ = MultiplierAt(offset);
  GetObject().Require<Text>("Sure/sure/value").text = fmt::format("+ {}", award_ * awardScale_);
}

void EndView::ShowClaimable(bool claimable) {
  Object& sure = GetObject().Child("Sure");
  sure.Require<Button>().interactable = claimable;
  sure.Require<Flourish>().SetEnabled(claimable);
  sure.Child("sure/Sure_mask").SetActive(!claimable);
}

// The window can be opened again, so each opening resets the locks, the buttons and the parts that
// the last one changed. The music paused here is started again by a paid video or by Leave.
void EndView::Init(const WindowArgs& args) {
  isClick_ = isReward_ = false;
  isOpening_ = true;
  Voice::PauseBackMusic();
  // Tested before FinishLevel raises the level, so it sees the level that has just been won.
  if (Define::isFirstInter && UserData::Single().currLevel() == kEarlyRatingLevel) Common::ShowFirstTimeRate();
  AdsManager::ShowInterstitial(AdsManager::EInterstitialType::EndView);
  ShowClaimable(true);
  Common::PlaySoundEffect("SFX:win");
  CounterView::OpenBoth(*this);
  tween_.Play();
  moneyEff_->SetActive(false);
  noThanks_->SetActive(false);
  After(kNextDelay, [this] { noThanks_->SetActive(true); });

  isYuhui_ = args.size() >= kDateArguments;
  award_ = isYuhui_ ? Define::appointAward : Define::endAward;
  Object& window = GetObject();
  window.Child("aixin").SetActive(isYuhui_);
  for (const char* part : {"Title", "Skin", "Star"}) window.Child(part).SetActive(false);
  if (isYuhui_) {
    AddFavor(kDateFavor);
  } else {
    FinishLevel(args);
  }
  window.Require<Text>("goldBg/Value").text = std::to_string(award_);
  API::ShowNewCrossForCenterBottomHop(kCrossPosition, window.Child("cross"), API::InfoType::Cross);
}

void EndView::FinishLevel(const WindowArgs& args) {
  const LevelTemplate& row = RunningLevelRow();
  GetObject().Child("Title").SetActive(true);
  GetObject().Child(ShowOutfitProgress(row) ? "Skin" : "Star").SetActive(true);
  // GoHome reads this on the way out: a value above 0 leads to the home screen instead of the
  // furniture window.
  if (row.date >= kFirstDate) Home::isAppointmentOpen = MapBase::lastCfgLevel;
  // The report reads the current level, so it goes first.
  if (args.size() < kSkipArguments) {
    Dq::ins().SeneGameEndDq(Dq::GameEndType::SUCC, true, LabelAt(args, 0), LabelAt(args, 1));
  }
  UserData& user = UserData::Single();
  user.SetCurrLevel(user.currLevel() + 1);
  // The level has been raised by now, so the prompt comes with the win of 1002.
  if (!Define::isFirstInter && user.currLevel() == kLateRatingLevel) Common::ShowFirstTimeRate();
}

// The row's text holds an outfit id and a target percentage: "12,40" moves outfit 12 on to 40
// percent. Both numbers must be there. An id of 0, or an outfit that she already has, is replaced
// by one from GetRandomSinId. If that has no row either, the result is false and the star is shown
// instead.
bool EndView::ShowOutfitProgress(const LevelTemplate& row) {
  if (row.skin.empty()) return false;
  const std::vector<std::string> parts = Split(row.skin, ",");
  int skinId = ParseInt(parts.at(0)).value();
  if (skinId == 0 || UserData::Single().CheckSkin(skinId)) skinId = UserData::Single().GetRandomSinId();
  const SkinTemplate* outfit = SkinTemplate::Tem(skinId);
  if (!outfit) return false;
  GetObject().Require<Image>("Skin/icon").sprite = Uti::GetSprite("Skin/" + outfit->icon);
  GetObject().Require<Image>("Skin/bg").sprite = Uti::GetSprite("Skin/" + outfit->shadow);
  // The handle is kept so that Leave can wait until the progress has run and its popup is up.
  outfitProgress_ = Start(FillOutfit(skinId, ParseInt(parts.at(1)).value()));
  return true;
}

// The target is the new total, not a step: with 40 saved and a target of 70, the bar runs from 40
// to 70. A target of 95 is saved as it is and ends there. One of 96 is shown as 100, saved as 0,
// and followed by the outfit popup.
Routine EndView::FillOutfit(int skinId, int target) {
  const auto show = [this](float percent) {
    // Rounded once for both, so that the bar and the number agree: 33.6 fills 0.34 and reads
    // "34%".
    const int whole = static_cast<int>(std::lround(percent));
    for (const char* filled : {"Skin/icon", "Skin/pro/Fill"}) {
      GetObject().Require<Image>(filled).fillAmount = static_cast<float>(whole) / 100;
    }
    GetObject().Require<Text>("Skin/pro/value").text = fmt::format("{}%", whole);
  };
  UserData& user = UserData::Single();
  const auto from = static_cast<float>(user.skinProcess());
  show(from);
  co_await Tweens::Value(this, from, static_cast<float>(target), kFillSeconds, show);
  // Saved before the wait for the popup, so from here on the finished progress is spent even if
  // the popup never opens.
  user.SetSkinProcess(target < kCompleteFrom ? target : 0);
  if (target < kCompleteFrom) co_return;
  show(100);
  co_await Seconds(kOutfitPopupDelay);
  UiHandle::OpenWindow<SkinShowView>(-1, {skinId});
}

void EndView::Close() {
  BaseView::Close();
  // Paused and not killed, because OnCreated makes the tween once and Init plays it again at the
  // next opening.
  tween_.Pause();
  // A second Close finds the flag down and leaves the counters alone. By then they may belong to
  // another window, such as TipRewardView, which opens them for itself.
  if (std::exchange(isOpening_, false)) CounterView::CloseBoth();
  API::HideNewCrossHop(API::InfoType::Cross, true);
}

}  // namespace nayvo
