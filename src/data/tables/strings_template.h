#pragma once

#include <string>
#include <vector>

#include "data/tables/template_table.h"

namespace nayvo {

/// One shown text in every language. The texts are written in content/strings/, one file a language, and compiled into
/// the program. A cell without a translation is empty. "{0}" stands for a number that the caller fills in.
struct StringsTemplate : TemplateTable<StringsTemplate> {
  std::string key;
  std::string text_zh;
  std::string text_en;
  std::string text_jp;
  std::string text_kr;
  std::string text_fr;
  std::string text_de;
  std::string text_ru;
  /// Traditional Chinese.
  std::string text_cht;
  std::string text_vi;
  std::string text_it;
  std::string text_ar;
  std::string text_pt;
  std::string text_es;
  /// The Portuguese that players read.
  std::string text_br;

  static std::vector<StringsTemplate> MakeRows();
};

}  // namespace nayvo
