#pragma once

#include <optional>

#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace nayvo {

/// A widget that asks for a rating on three stores' channels, and removes itself elsewhere. A long enough stay in the
/// store counts as the review. It shows an amount but pays nothing. No window of the game carries it.
class FiveStarRate : public Component {
 public:
  /// The shell's say in the offer.
  struct RewardModel {
    bool ifButtShow = false;
    /// Seconds before the close button shows.
    int buttCloseCountdown = 0;
  };

  static constexpr int RewardNum = 300;
  static constexpr const char* RATE_KEY = "Is_Reviewed_Store";
  static constexpr const char* RATE_TIME_KEY = "FiveStartRewardTime";
  /// Seconds in the store that count as a review.
  static constexpr int REWARD_TIME = 5;

  /// The player has closed it in this run.
  static inline bool HasClose = false;

  bool IsShowRate();

 private:
  void Load(const Fields& fields) override;
  void OnFirstFrame() override { Start(Appear()); }
  void OnPause(bool paused) override;
  Routine Appear();
  void OpenStore();
  Routine Disappear();

  Handle<Image> GoldImg;
  Handle<Button> close;
  Handle<Button> open;
  Handle<Text> jiangliNum;
  std::optional<RewardModel> data;
  /// The player has been sent to the store.
  bool IsClick = false;
};

}  // namespace nayvo
