/*
 * Reads and writes the player's progress as single values in the preference store, so the object
 * itself has no state to load. The first Single call runs Begin, which writes a new save if the
 * marker key is absent, then loads the room, then calls the tracking service. Reset empties the
 * store and runs that same path again. The setters for gold and favour store first and broadcast
 * second, so listeners read the new value. The outfit methods share one stored offer, which is
 * replaced once it is owned.
 */
#include "data/save/user_data.h"

#include <algorithm>
#include <utility>

#include "data/define.h"
#include "data/tables/skin_template.h"
#include "engine/io/preferences.h"
#include "engine/io/settings.h"
#include "engine/time/random.h"
#include "framework/msg_handle.h"
#include "services/adapters/adjust_event_helper.h"
#include "services/tracking/dq.h"

namespace nayvo {
namespace {

/// The keys in the preference store. Saves on players' devices depend on these exact spellings.
struct KEY {
  static constexpr char SKIN_CNT[] = "SKIN_CNT";
  static constexpr char USED_SKIN[] = "USED_SKIN";
  static constexpr char Gold[] = "Gold";
  static constexpr char IS_SHAKE[] = "IS_SHAKE";
  static constexpr char MAX_UNLOCK_LEVEL[] = "MAX_UNLOCK_LEVEL";
  static constexpr char SKIN_PROCESS[] = "SKIN_PROCESS";
  static constexpr char WATCH_REWARD[] = "WATCH_REWARD";
  static constexpr char TIP_REWARD[] = "TIP_REWARD";
  // Any non-empty text here means that a save exists; WriteNewSave sets it last.
  static constexpr char kHasSave[] = "IsFirst";
  static constexpr char kIntimacy[] = "intimacy";
  static constexpr char kOfferedSkin[] = "skin_random_id";
  static constexpr char kLevel[] = "currlevelId";
  static constexpr char kPreviousLevel[] = "currTempLevel";
  static constexpr char kPassedLevels[] = "successLevelId";

  static std::string Skin(int skinId) { return "skin" + std::to_string(skinId); }
  static std::string Stars(int levelId) { return "DQ_LevelStar" + std::to_string(levelId); }
};

constexpr int kLastLevelWithoutCheckIns = 1004;
constexpr int kFirstSkin = 1001;
constexpr int kFirstSkinCount = 4;

// Kept outside Single so that Reset can clear it; the static object itself is constructed only
// once.
bool begun = false;

}  // namespace

UserData& UserData::Single() {
  static UserData user;
  // Marked first, because what Begin calls may ask for the save again.
  if (!std::exchange(begun, true)) user.Begin();
  return user;
}

void UserData::Reset() {
  // Assigning through this reference lets everyone who holds the room see the new one. New stores
  // its document, so it has to follow DeleteAll.
  FurnitureData& room = FurnitureData::Single();
  Preferences::DeleteAll();
  room = FurnitureData::New();
  // With the flag cleared and the marker key gone, Single runs Begin again and writes the new
  // save.
  begun = false;
  Single();
}

void UserData::Begin() {
  if (Preferences::GetString(KEY::kHasSave).empty()) WriteNewSave();
  FurnitureData::Single();
  Dq::LoginTimeToInstall();
}

void UserData::WriteNewSave() {
  SetGold(0);
  SetUsedSkin(kFirstSkin);
  // usedSkin reads back the id stored by the line before, so these two cannot be swapped.
  UnLock(usedSkin());
  SetMaxUnlockLevel(Define::kFirstLevel);
  SetCurrLevel(Define::kFirstLevel);
  // SetCurrLevel has just put the previously stored level into currTempLevel, so this must follow
  // it.
  SetCurrTempLevel(Define::kFirstLevel);
  SetIsShake(true);
  // Replaces the count that UnLock raised, so it must come after it.
  Preferences::SetInt(KEY::SKIN_CNT, kFirstSkinCount);
  Preferences::SetString(KEY::kHasSave, "1");
}

int UserData::gold() const { return Preferences::GetInt(KEY::Gold); }
void UserData::SetGold(int value) {
  Preferences::SetInt(KEY::Gold, value);
  MsgHandle::Instance().Dispatcher(Define::Msg::REFRESH_GOLD);
}

// WriteNewSave sets no favour, so a new player starts from this default of 1.
float UserData::intimacy() const { return Preferences::GetFloat(KEY::kIntimacy, 1); }
void UserData::SetIntimacy(float value) {
  Preferences::SetFloat(KEY::kIntimacy, value);
  MsgHandle::Instance().Dispatcher(Define::Msg::Refresh_Intimacy);
}

int UserData::usedSkin() const { return Preferences::GetInt(KEY::USED_SKIN); }
void UserData::SetUsedSkin(int value) {
  Preferences::SetInt(KEY::USED_SKIN, value);
  Preferences::Save();
}

int UserData::currLevel() const { return Preferences::GetInt(KEY::kLevel); }
void UserData::SetCurrLevel(int value) {
  // Copies the old level, so it must run before the new one is written. From 1004 with 1006
  // unlocked, a value of 1005 leaves currTempLevel at 1004 and the highest level at 1006.
  SetCurrTempLevel(currLevel());
  SetMaxUnlockLevel(std::max(maxUnlockLevel(), value));
  Preferences::SetInt(KEY::kLevel, value);
}

int UserData::currTempLevel() const { return Preferences::GetInt(KEY::kPreviousLevel); }
void UserData::SetCurrTempLevel(int value) { Preferences::SetInt(KEY::kPreviousLevel, value); }

int UserData::maxUnlockLevel() const { return Preferences::GetInt(KEY::MAX_UNLOCK_LEVEL); }
void UserData::SetMaxUnlockLevel(int value) { Preferences::SetInt(KEY::MAX_UNLOCK_LEVEL, value); }

int UserData::successLevelId() const { return Preferences::GetInt(KEY::kPassedLevels, Define::kFirstLevel); }
void UserData::SetSuccessLevelId(int value) { Preferences::SetInt(KEY::kPassedLevels, value); }

int UserData::skinProcess() const { return Preferences::GetInt(KEY::SKIN_PROCESS); }
void UserData::SetSkinProcess(int value) { Preferences::SetInt(KEY::SKIN_PROCESS, value); }

int UserData::tipReward() const { return Preferences::GetInt(KEY::TIP_REWARD); }
void UserData::SetTipReward(int value) { Preferences::SetInt(KEY::TIP_REWARD, value); }

int UserData::watchReward() const { return Preferences::GetInt(KEY::WATCH_REWARD); }
void UserData::SetWatchReward(int value) {
  Preferences::SetInt(KEY::WATCH_REWARD, value);
  const auto [few, many] = Define::watch_inter_or_reward;
  // Equality rather than at least, so higher counts do not report again.
  if (value == few) AdjustEventHelper::TrackAdjustEvent(Settings::Text("attribution.fiveVideosToken"));
  if (value == many) AdjustEventHelper::TrackAdjustEvent(Settings::Text("attribution.fifteenVideosToken"));
}

bool UserData::isShake() const { return Preferences::GetInt(KEY::IS_SHAKE) == 1; }
void UserData::SetIsShake(bool value) { Preferences::SetInt(KEY::IS_SHAKE, value ? 1 : 0); }

// False at 1004, true from 1005.
bool UserData::isCheckIns() const { return maxUnlockLevel() > kLastLevelWithoutCheckIns; }
int UserData::GetLevelStar(int levelId) const { return Preferences::GetInt(KEY::Stars(levelId)); }

void UserData::UnLock(int skinId) {
  Preferences::SetString(KEY::Skin(skinId), "1");
  Preferences::SetInt(KEY::SKIN_CNT, Preferences::GetInt(KEY::SKIN_CNT) + 1);
}

// Looks only at the outfit's own key, such as skin1001, and not at SKIN_CNT.
bool UserData::CheckSkin(int skinId) const { return !Preferences::GetString(KEY::Skin(skinId)).empty(); }

void UserData::ResetSkinId() { OfferAnotherSkin(); }

int UserData::GetRandomSinId() {
  const int offered = Preferences::GetInt(KEY::kOfferedSkin);
  return offered != 0 && !CheckSkin(offered) ? offered : OfferAnotherSkin();
}

int UserData::OfferAnotherSkin() {
  std::vector<int> lacking;
  for (const SkinTemplate* skin : SkinTemplate::Lis()) {
    if (skin->type != SkinTemplate::kDefault && !CheckSkin(skin->key)) lacking.push_back(skin->key);
  }
  // Leaves the stored offer alone; once that one is owned, GetRandomSinId comes here again and
  // still answers 0.
  if (lacking.empty()) return 0;
  const int offered = Random::Pick(lacking);
  Preferences::SetInt(KEY::kOfferedSkin, offered);
  return offered;
}

bool UserData::CheckCanBuysKINByMoney() const {
  return std::ranges::any_of(SkinTemplate::Lis(), [this](const SkinTemplate* skin) {
    const bool forSale = skin->type == SkinTemplate::kForSale || skin->type == SkinTemplate::kGoldOrVideo;
    // The gate is strict: a limit of 1004 needs 1005 unlocked.
    return forSale && CanAfford(skin->price, skin->limit) && !CheckSkin(skin->key);
  });
}

}  // namespace nayvo
