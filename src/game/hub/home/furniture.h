#pragma once

#include <string>

#include "engine/scene/object.h"

namespace nayvo {

/// Shows the player's own piece of a group in any scene: when it is created, it puts that piece in its object's place.
/// On a floor or a wall it only lays the texture of the placed piece.
class Furniture : public Component {
 public:
  /// The first part of a furniture key, and the name of its slot in the home room.
  enum class Group {
    None,
    Table,
    Trade,
    Sofa,
    DiningTable,
    Window,
    RelaxZone,
    Blanket,
    PhotoWall,
    Book,
    Mirror,
    Door,
    Ground,
    Wall,
  };

  Group group = Group::None;
  /// The model that the object shows as it stands, if any. It is kept when it is the player's piece already.
  std::string res;
  bool isUpdate = false;
  /// A node of the piece to hide, if any.
  std::string without;

 private:
  void Load(const Fields& fields) override;
  void OnCreated() override;
  Object& ReplaceWith(const std::string& model);
};

}  // namespace nayvo
