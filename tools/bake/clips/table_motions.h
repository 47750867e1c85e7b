#pragma once

#include "bake/animation/repertoire.h"

namespace nayvo::bake {

/// Adds a state for everything that `Role` asks for. They are played standing behind a table up to .9 high, whose
/// plate is near (0, .95, .36).
void AddTableStates(Repertoire& moves, Person person);

}  // namespace nayvo::bake
