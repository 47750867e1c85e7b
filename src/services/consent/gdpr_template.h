#pragma once

#include <string>
#include <vector>

#include "data/tables/template_table.h"

namespace nayvo {

/// One text of the consent pages or the consent banner. The privacy-policy addresses come from the settings.
struct GDPRTemplate : TemplateTable<GDPRTemplate> {
  /// "@1001" to "@1025": also the name of the text object that shows it.
  std::string key;
  std::string text;

  static std::vector<GDPRTemplate> MakeRows();
  /// Throws for a key that has no row.
  static const std::string& TextOf(const std::string& key);
};

}  // namespace nayvo
