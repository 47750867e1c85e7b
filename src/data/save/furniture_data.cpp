/*
 * Keeps the room as two lists of keys, placed and obtained, and writes both as one JSON text.
 * Single loads them once and hands out that one object, so changes must go through its reference.
 * RandomFurnitureId proposes a key, Get adds it to the obtained list, and Use moves it to the
 * placed list. The level placed in a group decides what that group can offer, so placing a piece
 * opens the following level.
 */
#include "data/save/furniture_data.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "data/save/user_data.h"
#include "data/tables/furniture_template.h"
#include "engine/core/outside_json.h"
#include "engine/io/preferences.h"
#include "engine/time/random.h"

namespace nayvo {
namespace {

constexpr char kDocumentKey[] = "Furniture_Data";
constexpr char kDamagedKey[] = "Furniture_Data_Damaged";
constexpr int kFirstOffers = 3;

bool Holds(const std::vector<std::string>& keys, const std::string& key) {
  return std::ranges::find(keys, key) != keys.end();
}

// False for a null, discarded or non-object document too, so a failed parse needs no test of its
// own. The contains test comes first because a const Json must not be indexed by a missing key.
bool HasList(const Json& document, const char* name) { return document.contains(name) && document[name].is_array(); }

std::vector<std::string> KnownPieces(const Json& list) {
  std::vector<std::string> keys;
  for (const Json& key : list) {
    // The type test comes first, since get would throw on an entry that is not a string.
    if (key.is_string() && FurnitureTemplate::Tem(key.get<std::string>())) keys.push_back(key);
  }
  return keys;
}

}  // namespace

FurnitureData& FurnitureData::Single() {
  static FurnitureData document = Load();
  return document;
}

FurnitureData FurnitureData::Load() {
  const std::string text = Preferences::GetString(kDocumentKey);
  if (text.empty()) return New();
  const Json document = IsJsonTooDeep(text) ? Json() : Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!HasList(document, "useData") || !HasList(document, "getData")) {
    Preferences::SetString(kDamagedKey, text);
    return New();
  }
  return {.useData = KnownPieces(document["useData"]), .getData = KnownPieces(document["getData"])};
}

FurnitureData FurnitureData::New() {
  FurnitureData document;
  for (const auto& [key, piece] : FurnitureTemplate::Dic()) {
    if (piece->type == FurnitureTemplate::kStarting) document.useData.push_back(key);
  }
  // Each Get makes the next pick skip that piece: with the present table the offers are 9:1, 8:1
  // and 12:2.
  for (int i = 0; i < kFirstOffers; ++i) document.Get(document.RandomFurnitureId(false, false));
  document.Store();
  return document;
}

std::string FurnitureData::RandomFurnitureId(bool checkPriority, bool isRandom) const {
  std::vector<const FurnitureTemplate*> candidates;
  // Only a candidate that overtakes another counts, so this may be fewer than those of the top priority.
  int count = 0;
  for (const FurnitureTemplate* piece : FurnitureTemplate::Lis()) {
    if (piece->type == FurnitureTemplate::kStarting || Holds(getData, piece->key)) continue;
    // An empty group has level 0, so its level 1 qualifies; a group at its top level has no
    // candidate.
    if (piece->level != PlacedLevel(piece->group) + 1) continue;
    // Inserting before the first lower priority keeps equals in table order. Right after New, 10:2
    // enters at priority 0; 5:2, 1:2, 2:2, 11:2 and 3:2, at 1, each go in before it, so count is 5
    // and a random pick stays among those.
    const auto overtaken = std::ranges::find_if(
        candidates, [&](const FurnitureTemplate* other) { return checkPriority && other->priority < piece->priority; });
    if (overtaken != candidates.end()) ++count;
    candidates.insert(overtaken, piece);
  }
  if (candidates.empty()) return getData.empty() ? "" : Random::Pick(getData);
  if (!isRandom) return candidates.front()->key;
  return candidates[Random::Range(0, count > 0 ? count : static_cast<int>(candidates.size()))]->key;
}

void FurnitureData::Get(const std::string& key) {
  if (Holds(getData, key) || !FurnitureTemplate::Tem(key)) return;
  getData.push_back(key);
  Store();
}

void FurnitureData::Use(std::string key) {
  // The key is a copy, so it outlives this erase even if the caller passed an element of getData.
  if (std::erase(getData, key) == 0) return;
  const auto replaced = std::ranges::find(useData, PlacedIn(FurnitureTemplate::Tem(key)->group));
  if (replaced == useData.end()) {
    useData.push_back(std::move(key));
  } else {
    *replaced = std::move(key);
  }
  Store();
}

bool FurnitureData::CheckHas(const std::string& key) const {
  const FurnitureTemplate* piece = FurnitureTemplate::Tem(key);
  return piece && PlacedLevel(piece->group) >= piece->level;
}

bool FurnitureData::CheckCanBuyBuyMoney() const {
  const UserData& user = UserData::Single();
  return std::ranges::any_of(getData, [&](const std::string& key) {
    const FurnitureTemplate* piece = FurnitureTemplate::Tem(key);
    return user.CanAfford(piece->price, piece->limit);
  });
}

std::string FurnitureData::PlacedIn(int group) const {
  // The colon keeps group 1 from matching 10:1.
  const std::string prefix = std::to_string(group) + ':';
  const auto placed = std::ranges::find_if(useData, [&](const std::string& key) { return key.starts_with(prefix); });
  return placed == useData.end() ? "" : *placed;
}

int FurnitureData::PlacedLevel(int group) const {
  const FurnitureTemplate* placed = FurnitureTemplate::Tem(PlacedIn(group));
  return placed ? placed->level : 0;
}

void FurnitureData::Store() const {
  Preferences::SetString(kDocumentKey, Json{{"useData", useData}, {"getData", getData}}.dump());
}

}  // namespace nayvo
