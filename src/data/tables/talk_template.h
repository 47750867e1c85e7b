#pragma once

#include <string>
#include <vector>

#include "data/tables/template_table.h"

namespace nayvo {

/// What a character may say at one moment. The reader picks one alternative at random.
struct TalkTemplate : TemplateTable<TalkTemplate> {
  std::string key;
  /// Alternatives joined by ";". Each is a text id, or the ids of one exchange joined by "#".
  std::string talk;

  static std::vector<TalkTemplate> MakeRows();
};

}  // namespace nayvo
