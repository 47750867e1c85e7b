/*
 * Merges the compiled-in language files into one row per text id. English decides which ids exist
 * and in what order; every file, English included, then fills its own column. Bad lines are
 * reported and skipped, so the rest of the table is still built.
 */
#include "data/tables/strings_template.h"

#include <map>
#include <utility>

#include "engine/core/error.h"
#include "engine/core/text.h"

namespace nayvo {
namespace {

struct LanguageFile {
  std::string StringsTemplate::* column;
  std::string_view text;
};

constexpr LanguageFile kFiles[] = {
#include "string_files.inc"
};

/// The id and the text of each "id = text" line.
std::vector<std::pair<std::string, std::string>> ReadLines(std::string_view file) {
  std::vector<std::pair<std::string, std::string>> entries;
  for (const std::string& rawLine : Split(file, "\n")) {
    const std::string_view line = Trim(rawLine);
    if (line.empty() || line.starts_with('#')) continue;
    // Only the first "=" separates, so a text may itself contain "=".
    const std::size_t equals = line.find('=');
    if (equals == line.npos) {
      Errors::Report(fmt::format("content/strings: no \"=\" in the line \"{}\"", line));
    } else {
      entries.emplace_back(Trim(line.substr(0, equals)), Trim(line.substr(equals + 1)));
    }
  }
  return entries;
}

}  // namespace

std::vector<StringsTemplate> StringsTemplate::MakeRows() {
  std::vector<StringsTemplate> rows;
  std::map<std::string, std::size_t> rowOfId;
  for (const LanguageFile& file : kFiles) {
    if (file.column != &StringsTemplate::text_en) continue;
    for (const auto& [id, text] : ReadLines(file.text)) {
      // A repeated English id gets no second row; the loop below reports the repeat.
      if (rowOfId.emplace(id, rows.size()).second) rows.push_back({.key = id});
    }
  }
  for (const LanguageFile& file : kFiles) {
    for (auto& [id, text] : ReadLines(file.text)) {
      const auto row = rowOfId.find(id);
      // The first text given for an id is kept, and a later one is reported instead of replacing
      // it.
      if (row == rowOfId.end() || !(rows[row->second].*file.column).empty()) {
        Errors::Report(fmt::format("content/strings: the id of \"{} = {}\" is repeated or not in en.txt", id, text));
      } else {
        rows[row->second].*file.column = std::move(text);
      }
    }
  }
  return rows;
}

}  // namespace nayvo
