#pragma once

#include <optional>
#include <string_view>

namespace nayvo {

/// The languages a device can be set to.
enum class SystemLanguage {
  Arabic,
  Chinese,
  ChineseSimplified,
  ChineseTraditional,
  Czech,
  Danish,
  Dutch,
  English,
  Finnish,
  French,
  German,
  Greek,
  Hebrew,
  Hindi,
  Hungarian,
  Indonesian,
  Italian,
  Japanese,
  Korean,
  Norwegian,
  Polish,
  Portuguese,
  Romanian,
  Russian,
  Spanish,
  Swedish,
  Thai,
  Turkish,
  Ukrainian,
  Vietnamese,
  Unknown,
};

/// The enumerator's own name, such as "English".
std::string_view LanguageName(SystemLanguage language);

/// The reverse of `LanguageName`, in any case.
std::optional<SystemLanguage> ParseLanguage(std::string_view name);

/// The language of a POSIX locale name such as "pt_BR.UTF-8". The plain "C" locale is English.
SystemLanguage LanguageOfLocale(std::string_view locale);

}  // namespace nayvo
