#pragma once

#include <cstdint>
#include <string>

#include "bake/frame/recipe.h"

namespace nayvo::bake {

/// One piece of the bake: a recipe, or one file of content/.
struct Job {
  enum class Kind { Copy, Drawing, Recipe };

  Kind kind = Kind::Recipe;
  std::string name;
  std::string source;
  uint64_t stamp = 0;  ///< Changes whenever the job would write something else.
  Recipe::Function function;
};

}  // namespace nayvo::bake
