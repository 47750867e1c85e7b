#pragma once

#include <functional>
#include <source_location>
#include <string>
#include <vector>

#include "bake/frame/output.h"

namespace nayvo::bake {

/// A named function that writes resources. Defining one at file scope registers it:
///
///     const Recipe kSofa("Furniture/sofa", [](Output& out) { SaveModel(out, "Furniture/sofa", Sofa()); });
///
/// A recipe runs again when its source file changes, or any "bake/..." header which that file reaches, or the .cpp of
/// the same name beside such a header. Each run has a process of its own, so recipes share nothing and run in parallel.
/// To fail, throw: the baker names the recipe and stops the build.
class Recipe {
 public:
  using Function = std::function<void(Output&)>;

  struct Entry {
    std::string name;
    std::string source;  ///< As it would be included: "bake/props/sofas.cpp".
    Function function;
  };

  /// `name` is unique, and by custom the path of the main resource written.
  Recipe(std::string name, Function function, std::source_location where = std::source_location::current());

  static const std::vector<Entry>& All();
};

}  // namespace nayvo::bake
