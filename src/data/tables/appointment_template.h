#pragma once

#include <string>
#include <vector>

#include "data/tables/template_table.h"

namespace nayvo {

/// One node of a date dialogue: a line of hers, or a choice between two answers of his.
struct AppointmentTemplate : TemplateTable<AppointmentTemplate> {
  int key = 0;
  /// Her text id, optionally followed by ":" and the seconds that it stays (-1: until replaced); or his two answers,
  /// joined by ";".
  std::string talks;
  /// The next node or "end"; at a choice, one node for each answer, marked ":good" or ":bad" and joined by ";".
  std::string jump;
  /// True for her lines.
  bool isNpc = false;

  static std::vector<AppointmentTemplate> MakeRows();
};

}  // namespace nayvo
