#pragma once

#include <string>
#include <vector>

#include "engine/render/bitmap.h"

namespace nayvo::playtest {

/// Saves named screenshots, and for each chapter of a run contact sheets with a small picture of every moment.
/// With no folder it draws nothing.
class Album {
 public:
  explicit Album(std::string folder) : folder_(std::move(folder)) {}

  /// Writes the sheets of the chapter before.
  void BeginChapter(const std::string& name);
  void Shot(const std::string& name);
  /// Takes a small picture when one is due. Call it after every frame.
  void Watch();
  void WriteSheet();

 private:
  void Save(const std::string& name, const Bitmap& picture);

  std::string folder_;
  std::string chapter_ = "launch";
  std::vector<Bitmap> moments_;
  double nextMoment_ = 0;
  int saved_ = 0;
};

}  // namespace nayvo::playtest
