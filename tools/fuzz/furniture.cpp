/*
 * Loads a room from arbitrary stored text, then tries its purchases and places every owned piece.
 */
#include "data/save/furniture_data.h"
#include "data/tables/furniture_template.h"
#include "engine/io/preferences.h"
#include "fuzz/fuzz.h"

namespace nayvo {

/// Whatever was stored, the room can be loaded and furnished.
void fuzz::Try(const std::string& bytes) {
  Preferences::SetString("Furniture_Data", bytes);
  FurnitureData room = FurnitureData::Load();
  room.CheckCanBuyBuyMoney();
  room.Get(room.RandomFurnitureId(true, true));
  // The loop walks a copy, so that a change to the list within Use cannot upset it.
  for (const std::string& key : std::vector(room.getData)) {
    room.Use(key);
    Require(room.GetUsedFurniture(FurnitureTemplate::Tem(key)->group) == key, "a used piece is placed");
  }
  Require(FurnitureData::Load().useData == room.useData, "the room is read back as it was stored");
}

}  // namespace nayvo
