#pragma once

#include <string>
#include <vector>

#include "data/tables/template_table.h"

namespace nayvo {

/// A mime and the answers offered for it.
struct GuessTheActionTemplate : TemplateTable<GuessTheActionTemplate> {
  int key = 0;
  /// "(position)|(angles)|field of view" of the camera.
  std::string cameraInfo;
  /// The animator trigger of the mime.
  std::string doActionName;
  /// "(position)|(angles)" given to her model before she acts.
  std::string doActionPos;
  /// The text ids of the answers, joined by "|".
  std::string selectItems;
  /// Which of them is right, from 0.
  int rightIndex = 0;

  static std::vector<GuessTheActionTemplate> MakeRows();
};

}  // namespace nayvo
