#pragma once

#include "data/save/furniture_data.h"

namespace nayvo {

/// The player's progress. It keeps no copy: every read and write goes to the preference store. Main thread only.
class UserData {
 public:
  using FurnitureData = nayvo::FurnitureData;

  /// The first call on a device writes a new save.
  static UserData& Single();
  /// Empties the whole preference store, settings included, and writes a new save with a new room.
  static void Reset();

  FurnitureData& furniture() const { return FurnitureData::Single(); }

  int gold() const;
  /// Broadcasts REFRESH_GOLD.
  void SetGold(int value);

  /// Her favour: the whole part is the level, the fraction the way to the next.
  float intimacy() const;
  /// Broadcasts Refresh_Intimacy.
  void SetIntimacy(float value);

  /// The id of the outfit that she wears.
  int usedSkin() const;
  void SetUsedSkin(int value);

  /// The percent of the next outfit that wins have earned.
  int skinProcess() const;
  void SetSkinProcess(int value);

  /// The level id: 1001, and one more for each win.
  int currLevel() const;
  /// Keeps the old value as `currTempLevel`, and raises `maxUnlockLevel` if that is lower.
  void SetCurrLevel(int value);

  int currTempLevel() const;
  void SetCurrTempLevel(int value);

  int maxUnlockLevel() const;
  void SetMaxUnlockLevel(int value);

  /// The passed levels, counted from 1001.
  int successLevelId() const;
  void SetSuccessLevelId(int value);

  /// The gold in the tip popup's pot.
  int tipReward() const;
  void SetTipReward(int value);

  /// How many rewarded videos have paid out.
  int watchReward() const;
  /// The counts in `Define::watch_inter_or_reward` are reported to the attribution service.
  void SetWatchReward(int value);

  bool isShake() const;
  void SetIsShake(bool value);

  bool isCheckIns() const;
  int maxLevelCnt() const { return 5; }
  int GetLevelStar(int levelId) const;

  /// Gives her an outfit.
  void UnLock(int skinId);
  /// Whether she owns it.
  bool CheckSkin(int skinId) const;
  /// Picks another outfit to offer, if any is left.
  void ResetSkinId();
  /// The outfit on offer, the same one until it is owned or reset; 0 when she has them all.
  int GetRandomSinId();
  /// Whether the player can afford an outfit that is for sale and not yet owned.
  bool CheckCanBuysKINByMoney() const;

  /// Whether there is gold for `price`, and the player has come past the level gate `limit`.
  bool CanAfford(int price, int limit) const { return price <= gold() && limit < maxUnlockLevel(); }

 private:
  UserData() = default;
  void Begin();
  void WriteNewSave();
  /// Stores and answers a random outfit that she lacks, or 0.
  int OfferAnotherSkin();
};

}  // namespace nayvo
