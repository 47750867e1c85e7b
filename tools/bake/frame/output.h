#pragma once

#include <string>
#include <string_view>

namespace nayvo::bake {

/// Where a recipe puts its files. The kits wrap it: `SaveModel`, `SaveImage`, `SaveJson` and the like.
class Output {
 public:
  virtual ~Output() = default;

  /// Writes one file. `path` is relative to the resource folder and has its extension: "Sound/click.ogg".
  /// Nothing is written where content/ supplies the same file.
  virtual void Write(const std::string& path, std::string_view bytes) = 0;

  /// The resource folder. It holds the copies of content/ before any recipe runs, but not the work of other recipes.
  virtual std::string Folder() const = 0;
};

}  // namespace nayvo::bake
