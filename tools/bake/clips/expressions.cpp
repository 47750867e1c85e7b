/*
 * Gives each face in a fixed table its own short still and saves the set for three figures, under
 * Expressions/Girl, Expressions/Boy and Expressions/Father. The recipe calls one shared routine
 * per figure, so the state names are the same in all three sets.
 */
#include "bake/animation/repertoire.h"
#include "bake/frame/recipe.h"

namespace nayvo::bake {
namespace {

const std::pair<const char*, Face> kExpressions[] = {
    {"calm", face::kCalm},         {"cheerful", face::kCheerful}, {"joyful", face::kJoyful},
    {"content", face::kContent},   {"shy", face::kShy},           {"smitten", face::kSmitten},
    {"winking", face::kWinking},   {"kissing", face::kKissing},   {"surprised", face::kSurprised},
    {"thinking", face::kThinking}, {"sly", face::kSly},           {"bored", face::kBored},
    {"nervous", face::kNervous},   {"sad", face::kSad},           {"crying", face::kCrying},
    {"cross", face::kCross},       {"furious", face::kFurious},   {"disgusted", face::kDisgusted},
    {"burning", face::kBurning},   {"asleep", face::kAsleep},
};

void SaveExpressions(Output& out, const Figure& figure, const std::string& who) {
  Repertoire stills(figure, "Expressions/" + who);
  // Each still starts from a fresh Pose, so two states differ in the face alone, and holds it for
  // .1 s.
  for (const auto& [name, expression] : kExpressions) stills.Add(name, Motion(Pose().Feeling(expression)).Hold(.1f));
  // The name here has to be one from the table above.
  stills.StartIn("calm").Save(out);
}

/// A still of every stock expression, for the contact sheets.
const Recipe kStills("Controllers/Expressions", [](Output& out) {
  SaveExpressions(out, Woman(), "Girl");
  SaveExpressions(out, Man(), "Boy");
  SaveExpressions(out, Father(), "Father");
});

}  // namespace
}  // namespace nayvo::bake
