#pragma once

#include "engine/time/tween.h"
#include "framework/ui/base_view.h"

namespace nayvo {

struct LevelTemplate;

/// The window that ends a won level or a date. It pays the award, offers it again times a multiplier for a video,
/// moves the outfit's progress and the level on, and leads to a furniture popup, the decorate screen or home.
///
/// Its arguments: up to two labels for the level's report; three to five for a skipped level; six or more for a date.
class EndView : public BaseView {
 public:
  /// The multiplier that the swinging pointer shows at that distance from the middle of its track.
  static int MultiplierAt(float offset);

  void Init(const WindowArgs& args) override;
  void Close() override;

 private:
  void OnCreated() override;
  void MovePointer(float offset);
  void ShowClaimable(bool claimable);
  void FinishLevel(const WindowArgs& args);
  /// False when the level has no outfit to work towards.
  bool ShowOutfitProgress(const LevelTemplate& row);
  Routine FillOutfit(int skinId, int target);

  void OnSure();
  void OnVideoClosed(bool rewarded);
  void OnNext();
  void OnBack();
  void Pay(int amount);
  Routine Leave(bool isBack);
  bool IsOutfitOnOffer() const;

  Handle<Object> noThanks_;
  Handle<Object> awardZhen_;
  Handle<Object> moneyEff_;
  Tween tween_;
  int award_ = 0;
  int awardScale_ = 1;
  bool isYuhui_ = false;
  /// This opening's counters are still to be closed.
  bool isOpening_ = false;
  bool isReward_ = false;
  bool isClick_ = false;
  /// Runs from the opening until the outfit popup is up, if one is due.
  RoutineHandle outfitProgress_;
};

}  // namespace nayvo
