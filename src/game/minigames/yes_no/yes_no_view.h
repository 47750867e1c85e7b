#pragma once

#include "framework/widgets/evil_pro.h"
#include "framework/widgets/process_item.h"
#include "game/minigames/common/hud.h"
#include "game/minigames/yes_no/yes_no_game.h"

namespace nayvo {

/// What the HUDs of the two food games share: the guide hands, and the mood gauge and counter that pace the rounds.
class YesNoView : public Hud {
 public:
  /// Starts the first round.
  void Init(const WindowArgs& args) override;

 protected:
  explicit YesNoView(MyWidget::EvilPro::Type style) : style_(style) {}

  void OnCreated() override;
  virtual void StartRound(int round);
  /// The gauge's step for this round.
  virtual float StepFor(bool isAdd, int index) const = 0;
  void OnGuid(bool left);
  void OnHideGuid();
  /// Whether a round whose effect began in sight plays on to its end while the window is hidden, for as long as
  /// its level is in play: the pulse, the gauge's step, the count and then the next round or the win. Otherwise
  /// hiding the window drops the pulse and the pause after the count, and a step completed out of sight counts nothing.
  virtual bool PlaysRoundsOutOfSight() const { return false; }

 private:
  void OnAddEvil(bool add);
  void OnShowEvilEff();
  /// Starts a step of a round as this window's rule for hidden rounds has it.
  void RunRoundStep(Routine step);
  Routine PulseGauge(Handle<MapBase> level);
  void OnFinishItem(const Handle<MapBase>& level);
  Routine GoOn(Handle<MapBase> level);

  MyWidget::EvilPro::Type style_;
  std::unique_ptr<MyWidget::EvilPro> gauge_;
  std::unique_ptr<MyWidget::ProcessItem> counter_;
  Handle<Object> gaugeEffect_;
  /// Owns the steps of the rounds that play on out of sight, which hiding the window leaves running.
  Tracked roundSteps_;
  int levelTotalProcess = 0;
  bool isAddEvil = false;
  bool isGameover = false;
};

}  // namespace nayvo
