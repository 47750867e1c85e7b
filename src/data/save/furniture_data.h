#pragma once

#include <string>
#include <vector>

namespace nayvo {

/// The saved state of her room, and the rule that picks the next piece to offer. Pieces are keys of FurnitureTemplate,
/// and move one way: offered, obtained, placed. Every change is written to the preference store.
class FurnitureData {
 public:
  /// The placed pieces, one for each group.
  std::vector<std::string> useData;
  /// The pieces obtained but not yet placed, in the order obtained.
  std::vector<std::string> getData;

  /// The document, loaded on first use.
  static FurnitureData& Single();
  /// Reads the stored document. One that cannot be read is kept under "Furniture_Data_Damaged" and a new one is made;
  /// keys that name no piece are left out.
  static FurnitureData Load();
  /// Makes and stores a document with the starting pieces placed and the first three offers obtained.
  static FurnitureData New();

  /// The next level of some group, in table order or at random. When all of those are obtained already it is one of
  /// them, and when the room is complete it is empty.
  std::string RandomFurnitureId(bool checkPriority, bool isRandom) const;

  /// Obtains a piece.
  void Get(const std::string& key);
  /// Places an obtained piece instead of its group's present one. Does nothing for a piece that was not obtained.
  void Use(std::string key);

  /// The placed piece of a group (its number, or the enumerator for it), or the empty text.
  template <class Group>
  std::string GetUsedFurniture(Group group) const {
    return PlacedIn(static_cast<int>(group));
  }

  /// Whether this piece, or a later one of its group, is placed.
  bool CheckHas(const std::string& key) const;
  /// Whether the player can afford one of the obtained pieces.
  bool CheckCanBuyBuyMoney() const;

 private:
  friend class UserData;

  std::string PlacedIn(int group) const;
  int PlacedLevel(int group) const;
  void Store() const;
};

}  // namespace nayvo
