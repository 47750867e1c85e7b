/*
 * Collects recipes in one list as their constructors run, each with its source path cut to the
 * form used in includes.
 */
#include "bake/frame/recipe.h"

namespace nayvo::bake {
namespace {

// Built on first use, so recipes at file scope can register whatever the order in which source
// files are initialised.
std::vector<Recipe::Entry>& Entries() {
  static std::vector<Recipe::Entry> entries;
  return entries;
}

std::string IncludePathOf(std::string_view file) {
  constexpr std::string_view kTools = "tools/";
  // "/src/tools/bake/props/sofas.cpp" becomes "bake/props/sofas.cpp".
  const size_t start = file.rfind("tools/bake/");
  return std::string(start == std::string_view::npos ? file : file.substr(start + kTools.size()));
}

}  // namespace

Recipe::Recipe(std::string name, Function function, std::source_location where) {
  Entries().push_back({std::move(name), IncludePathOf(where.file_name()), std::move(function)});
}

const std::vector<Recipe::Entry>& Recipe::All() { return Entries(); }

}  // namespace nayvo::bake
