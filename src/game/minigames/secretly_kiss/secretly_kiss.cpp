/*
 * Runs the level from its intro to its result. When the intro's director stops, the scene is
 * swapped and isGameover is cleared, which lets OnFrame work. OnFrame times the father's looks and
 * moves the progress by whether the player holds. A full bar leads to Succeed, and a ray of the
 * father's cone that meets the couple while they kiss leads to Fail; both go through GameoverView,
 * which shuts the game down before the closing scene.
 */
#include "game/minigames/secretly_kiss/secretly_kiss.h"

#include "engine/core/text.h"
#include "engine/time/clock.h"
#include "framework/resource_manager.h"
#include "framework/timer_handle.h"
#include "framework/ui/mask_view.h"
#include "framework/ui/ui_handle.h"
#include "game/minigames/common/level_tools.h"
#include "game/minigames/secretly_kiss/secretly_kiss_view.h"
#include "services/tracking/dq.h"

namespace nayvo {
namespace {

/// Added to each of the level's intervals, for the look itself.
constexpr float kLookTime = 2;
constexpr int kSweepSteps = 10;
constexpr float kRadiusStep = 1.2f;
constexpr float kAngleStep = 7;
constexpr float kReactionTime = 3;
constexpr const char* kScoldingTalk = "38";

}  // namespace

NAYVO_COMPONENT(SecretlyKiss);

void SecretlyKiss::OnCreated() {
  MapBase::OnCreated();
  game = GetObject().Child("Game");
  girl = game->Require<RoleAni>("Girl/Girl");
  boy = game->Require<RoleAni>("Boy");
  daddy = game->Require<Animator>("Daddy");
  hearts_ = game->Require<ParticleSystem>("Hearts");
  Object& head = daddy->GetObject().Child(RoleAni::kManHeadPath);
  findEff = head.Child("Zvk120_Kiss6_Find");
  angryEff = head.Child("Zvk120_Unhappy2");
  circle = Circle::Create(head, [this](Collider& seen) { OnObserve(seen); });
  plot = GetObject().Require<Director>("Plot");
  plot->stopped.Add(this, [this](Director&) { OnPlotStopped(); });
}

void SecretlyKiss::OnStart() {
  MapBase::OnStart();
  Dq::SendAnimation(Dq::AniAction::play, Dq::AnimationType::LevelStart);
  plot->Play();
  currLevelTemplate = &RowOf(*this);
  // The level's parameter lists the intervals, so "3;5" gives 3 and 5. At least one is needed, as
  // OnFrame reads the current one and Look divides by their count.
  for (const std::string& interval : Split(currLevelTemplate->param, ";"))
    timeArr.push_back(ParseFloat(interval).value());
}

void SecretlyKiss::OnPlotStopped() {
  Dq::SendAnimation(Dq::AniAction::end, Dq::AnimationType::LevelStart);
  const auto swapScenes = [this] {
    plot->GetObject().SetActive(false);
    game->SetActive(true);
  };
  const auto begin = [this] {
    UiHandle::OpenWindow<SecretlyKissView>();
    isGameover = false;
  };
  MaskView::Create(swapScenes, begin, this);
}

void SecretlyKiss::OnFrame() {
  if (isGameover) return;
  const float seconds = Clock::Delta();
  spaceTime += seconds;
  // An interval of 3 brings the next warning 3 + 2 = 5 seconds after the last.
  if (spaceTime > timeArr.at(timeIndex) + kLookTime) {
    spaceTime = 0;
    Start(Look());
  }
  isDown ? StepHeld(seconds) : StepReleased(seconds);
  if (isDown && pro >= 1) Start(Succeed());
  Broadcast(Msg::UPDATE_STAR_PRO, pro);
}

Routine SecretlyKiss::Look() {
  timeIndex = (timeIndex + 1) % timeArr.size();
  ResourceManager::PlayEffect("Particles/Prefabs/Zvk120_Kiss6_Find", findEff->Position(), Vec3(1), 5, false,
                              &GetObject());
  co_await Seconds(1);
  daddy->SetTrigger("look");
  circle->SetIsHide(false);
  // The fan is shrunk to nothing as well as hidden, so that the next look does not open at the
  // size where this one ended.
  const Action putAway = [this] {
    circle->Refresh(0, circle->innerRadius, 0);
    circle->SetIsHide(true);
  };
  // Opening shows sizes 0 to 9 in about 1 second. After a pause of 0.3 the cone closes from 10 to
  // 1 in about 0.5, which makes some 1.8 seconds of danger.
  Sweep(0.1f, 0, 0, 1, [this, putAway] { Sweep(0.05f, 0.3f, kSweepSteps, -1, putAway); });
}

void SecretlyKiss::Sweep(float interval, float delay, int first, int step, Action finish) {
  // The lambda keeps its own count between ticks. Size 5 means a radius of 6 and an angle of 35;
  // size 10 means 12 and 70.
  const auto show = [this, size = first, step](float) mutable {
    circle->Refresh(size * kRadiusStep, circle->innerRadius, size * kAngleStep);
    size += step;
  };
  TimerHandle::Ins().Add(interval, kSweepSteps, std::move(finish), show, this)->SetDelay(delay);
}

void SecretlyKiss::OnObserve(Collider&) {
  // Several rays can hit in one sweep, and the first to start Fail must shut out the others. Being
  // seen while not kissing costs nothing.
  if (isGameover || isHandleing || state == State::None) return;
  Start(Fail());
}

void SecretlyKiss::GameoverView() {
  kissDelay.Stop();
  Dq::SendAnimation(Dq::AniAction::play, Dq::AnimationType::LevelEnd);
  // Removing the timers below also drops a sweep's putAway, so the cone has to be hidden here.
  circle->SetIsHide(true);
  isGameover = true;
  Broadcast(Msg::Kiss_Gameover);
  TimerHandle::Ins().Remove(Timer::HashOf(this));
}

Routine SecretlyKiss::Succeed() {
  GameoverView();
  AnimationFuse(AnitionFuse::Success);
  co_await Seconds(kReactionTime);
  Dq::SendAnimation(Dq::AniAction::end, Dq::AnimationType::LevelEnd);
  ShowWin();
}

Routine SecretlyKiss::Fail() {
  daddy->SetTrigger("angry");
  angryEff->SetActive(true);
  isHandleing = true;
  GameoverView();
  // He gets angry first; the couple take their failed pose half a second later, and the loss shows
  // after 3.5 seconds in all.
  co_await Seconds(0.5f);
  Broadcast(Msg::TALK_By_TalkTemplete, kScoldingTalk, Vec3(0));
  AnimationFuse(AnitionFuse::Failed);
  co_await Seconds(kReactionTime);
  Dq::SendAnimation(Dq::AniAction::end, Dq::AnimationType::LevelEnd);
  ShowLoss();
}

}  // namespace nayvo
