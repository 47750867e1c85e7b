/*
 * Puts together the basic repertoire of moves for each figure and saves it. `Everyday` gives all
 * three the same states, starting in idle. The woman and the man add table states, and she also
 * gets a move for showing off new clothes.
 */
#include "bake/clips/everyday_motions.h"
#include "bake/clips/table_motions.h"
#include "bake/frame/recipe.h"

namespace nayvo::bake {
namespace {

Repertoire Everyday(const Figure& figure, const std::string& who) {
  Repertoire moves(figure, who + "/Base");
  moves.StartIn("idle")
      .Add("idle", motion::Idle(), "", .35f)
      .Add("walk", motion::Walk())
      .Add("speak", motion::Speak(), "", .35f)
      .Add("sit", Motion(stance::Seated()).To(1.5f, stance::Seated().Head({0, 4, 4})).Loop(1.5f), "", .4f)
      .Add("wave", motion::Wave(), "idle");
  return moves;
}

const Recipe kGirl("Controllers/Girl/Base", [](Output& out) {
  Repertoire moves = Everyday(Woman(), "Girl");
  AddTableStates(moves, Person::Woman);
  moves.Add("equip", motion::ShowOff(), "idle").Save(out);
});

const Recipe kBoy("Controllers/Boy/Base", [](Output& out) {
  Repertoire moves = Everyday(Man(), "Boy");
  AddTableStates(moves, Person::Man);
  moves.Save(out);
});

const Recipe kFather("Controllers/Father/Base", [](Output& out) { Everyday(Father(), "Father").Save(out); });

}  // namespace
}  // namespace nayvo::bake
