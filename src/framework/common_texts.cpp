/*
 * Finds texts by id in the column of the game's language. English steps in at two points: ColumnOf
 * chooses it for a language without a column, and GetString for a cell that is empty.
 * InstantiateDump fills the labels of a new object through the same lookup.
 */
#include <map>

#include "data/define.h"
#include "data/tables/strings_template.h"
#include "engine/scene/template.h"
#include "engine/ui/text.h"
#include "framework/common.h"

namespace nayvo {
namespace {

using Column = std::string StringsTemplate::*;

// With isTextMesh, "korean" gives text_en and so does "chinesetraditional"; "chinese" gives
// text_zh either way.
Column ColumnOf(const std::string& language, bool isTextMesh) {
  static const std::map<std::string, Column> kColumns = {
      {"chinese", &StringsTemplate::text_zh},  {"chinesetraditional", &StringsTemplate::text_cht},
      {"japanese", &StringsTemplate::text_jp}, {"korean", &StringsTemplate::text_kr},
      {"french", &StringsTemplate::text_fr},   {"german", &StringsTemplate::text_de},
      {"russian", &StringsTemplate::text_ru},  {"spanish", &StringsTemplate::text_es},
      {"arabic", &StringsTemplate::text_ar},   {"portuguese", &StringsTemplate::text_br},
  };
  const auto found = kColumns.find(language);
  const bool translated = found != kColumns.end() && (!isTextMesh || language == "chinese");
  return translated ? found->second : &StringsTemplate::text_en;
}

}  // namespace

std::string Common::GetString(const std::string& key, bool isTextMesh) {
  const StringsTemplate* row = StringsTemplate::Tem(key);
  if (!row) return "";
  const std::string& cell = row->*ColumnOf(Define::Nationa(), isTextMesh);
  return cell.empty() ? row->text_en : cell;
}

Object* Common::InstantiateDump(const std::string& path, Object& parent) {
  const auto source = Resources::Load<Template>(path);
  if (!source) return nullptr;
  Object& made = source->Instantiate(&parent);
  for (Text* label : made.GetAllInChildren<Text>()) {
    // The "@" is part of the id: a label named "@start" asks for the row "@start". An id without a
    // row blanks the label.
    if (label->GetObject().name.starts_with('@')) label->text = GetString(label->GetObject().name);
  }
  return &made;
}

}  // namespace nayvo
