/*
 * Looks languages up in one table, by enumerator, by name or by the code at the front of a locale.
 * Each search goes from the top and takes the first row that fits, so the order would matter if
 * two rows shared a code.
 */
#include "engine/io/system_language.h"

#include <algorithm>
#include <cctype>

namespace nayvo {
namespace {

using enum SystemLanguage;

struct Row {
  SystemLanguage language;
  std::string_view name;
  std::string_view code;
};

constexpr Row kRows[] = {
    {Arabic, "Arabic", "ar"},
    {Chinese, "Chinese", ""},
    {ChineseSimplified, "ChineseSimplified", "zh"},
    {ChineseTraditional, "ChineseTraditional", ""},
    {Czech, "Czech", "cs"},
    {Danish, "Danish", "da"},
    {Dutch, "Dutch", "nl"},
    {English, "English", "en"},
    {Finnish, "Finnish", "fi"},
    {French, "French", "fr"},
    {German, "German", "de"},
    {Greek, "Greek", "el"},
    {Hebrew, "Hebrew", "he"},
    {Hindi, "Hindi", "hi"},
    {Hungarian, "Hungarian", "hu"},
    {Indonesian, "Indonesian", "id"},
    {Italian, "Italian", "it"},
    {Japanese, "Japanese", "ja"},
    {Korean, "Korean", "ko"},
    {Norwegian, "Norwegian", "nb"},
    {Polish, "Polish", "pl"},
    {Portuguese, "Portuguese", "pt"},
    {Romanian, "Romanian", "ro"},
    {Russian, "Russian", "ru"},
    {Spanish, "Spanish", "es"},
    {Swedish, "Swedish", "sv"},
    {Thai, "Thai", "th"},
    {Turkish, "Turkish", "tr"},
    {Ukrainian, "Ukrainian", "uk"},
    {Vietnamese, "Vietnamese", "vi"},
    {Unknown, "Unknown", ""},
};

// Takes unsigned char because std::tolower is undefined for most negative values, which a plain
// char can hold.
bool SameLetter(unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); }

}  // namespace

std::string_view LanguageName(SystemLanguage language) {
  const auto* row = std::ranges::find(kRows, language, &Row::language);
  return row == std::end(kRows) ? "Unknown" : row->name;
}

std::optional<SystemLanguage> ParseLanguage(std::string_view name) {
  for (const Row& row : kRows) {
    // Lengths must agree too, so "chin" finds nothing. "unknown" finds the row Unknown and does
    // not give nullopt.
    if (std::ranges::equal(row.name, name, SameLetter)) return row.language;
  }
  return std::nullopt;
}

SystemLanguage LanguageOfLocale(std::string_view locale) {
  // Comes before the cut below, which would leave only "zh" of "zh_TW" and so give
  // ChineseSimplified.
  for (const char* traditional : {"zh_TW", "zh_HK", "zh_MO"}) {
    if (locale.starts_with(traditional)) return ChineseTraditional;
  }
  // "pt_BR.UTF-8" becomes "pt" and "C.UTF-8" becomes "C"; without a separator the whole name
  // stays.
  const std::string_view code = locale.substr(0, locale.find_first_of("_.@"));
  if (code.empty() || code == "C" || code == "POSIX") return English;
  // The code must match exactly; one that has no row, as in "ca_ES", gives Unknown.
  const auto* row = std::ranges::find(kRows, code, &Row::code);
  return row == std::end(kRows) ? Unknown : row->language;
}

}  // namespace nayvo
