#pragma once

#include <map>
#include <string>

#include "engine/io/call_bridge.h"

namespace nayvo {

/// An event in the publisher's analytics vocabulary.
struct GorvathEvent {
  struct Name {
    static constexpr const char* PlaySession = "play_session";
    static constexpr const char* GameStarted = "game_started";
    static constexpr const char* LevelAttempt = "level_attempt";
    static constexpr const char* LevelStart = "level_started";
    static constexpr const char* LevelRestart = "level_restarted";
    static constexpr const char* LevelSkip = "level_skipped";
    static constexpr const char* LevelFail = "level_failed";
    static constexpr const char* LevelComplete = "level_complete";
    static constexpr const char* AllLevelsComplete = "completed_all_levels";
    static constexpr const char* RoundStarted = "round_started";
    static constexpr const char* RoundComplete = "round_complete";
    static constexpr const char* TutorialAttempt = "tutorial_attempt";
    static constexpr const char* TutorialComplete = "tutorial_complete";
    static constexpr const char* HighScore = "high_score";
    static constexpr const char* BuildingUpgrade = "building_upgrade";
    static constexpr const char* HintUsage = "hint_usage";
    static constexpr const char* SpentCredits = "spent_credits";
    static constexpr const char* Purchase = "purchase";
    static constexpr const char* ContentUnlocked = "content_unlocked";
    static constexpr const char* RewardedVideoStart = "rv_start";
    static constexpr const char* RewardedVideoEnd = "rv_end";
    static constexpr const char* RewardedVideoClick = "rv_click";
    static constexpr const char* RewardedVideoRewardReceived = "rv_reward_received";
    static constexpr const char* InterstitialStart = "interstitial_start";
    static constexpr const char* InterstitialEnd = "interstitial_end";
    static constexpr const char* InterstitialClick = "interstitial_click";
    static constexpr const char* ItemUpgrade = "item_upgrade";
    static constexpr const char* CharacterUpgrade = "character_upgrade";
    static constexpr const char* UpgradePurchase = "upgrade_purchase";
  };

  struct Param {
    static constexpr const char* SessionCount = "session_count";
    static constexpr const char* Level = "level";
    static constexpr const char* Rank = "rank";
    static constexpr const char* UpgradeLevel = "upgrade_level";
    static constexpr const char* Tutorial = "tutorial";
    static constexpr const char* Item = "item";
    static constexpr const char* Upgrade = "upgrade";
    static constexpr const char* Character = "character";
    static constexpr const char* Building = "building";
    static constexpr const char* Score = "score";
    static constexpr const char* Success = "success";
    static constexpr const char* VirtualCurrencyName = "virtual_currency_name";
    static constexpr const char* NumAttempts = "num_attempts";
    static constexpr const char* TestGroup = "test_group";
    static constexpr const char* ProductIdentifier = "product_identifier";
    static constexpr const char* Currency = "currency";
    static constexpr const char* Price = "price";
    static constexpr const char* Quantity = "quantity";
    static constexpr const char* OrderId = "order_id";
    static constexpr const char* Content = "content";
    static constexpr const char* ContentId = "content_id";
    static constexpr const char* Result = "result";
    static constexpr const char* Placement = "placement";
    static constexpr const char* Cost = "cost";
    static constexpr const char* Step = "step";
  };

  std::string EventName;
  std::map<std::string, NativeValue> EventParams{};
};

}  // namespace nayvo
