/*
 * Splits tagged text into plain text and spans over it in one pass. A known tag opens or closes a
 * span at the current length of the plain text, and everything else is copied as it stands. Bold
 * tags around the middle letter of a three-letter text give a span from 1 to 2.
 */
#include "engine/ui/text/rich_text.h"

#include <optional>
#include <ranges>

namespace nayvo {
namespace {

// Marks a span whose closing tag has not come yet; Parse replaces the remaining marks before it
// returns.
constexpr size_t kStillOpen = std::string::npos;

std::optional<RichText::Kind> KindOf(std::string_view name) {
  if (name == "color") return RichText::Kind::Color;
  if (name == "link") return RichText::Kind::Link;
  if (name == "i") return RichText::Kind::Italic;
  if (name == "u") return RichText::Kind::Underline;
  if (name == "b") return RichText::Kind::Bold;
  return std::nullopt;
}

std::string_view Unquote(std::string_view value) {
  // The length check keeps a lone quote from counting as both ends.
  const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
  return quoted ? value.substr(1, value.size() - 2) : value;
}

void CloseSpan(RichText& text, RichText::Kind kind) {
  // Goes backwards so that the inner of two nested spans of one kind closes first. Spans of
  // different kinds may overlap, and a closing tag without an open span has no effect.
  for (RichText::Span& span : text.spans | std::views::reverse) {
    if (span.kind != kind || span.end != kStillOpen) continue;
    span.end = text.plain.size();
    return;
  }
}

/// Takes what stands between two angle brackets; false when it is no tag.
bool ApplyTag(RichText& text, std::string_view tag) {
  const bool closing = tag.starts_with('/');
  if (closing) tag.remove_prefix(1);
  const size_t equals = tag.find('=');
  const auto kind = KindOf(tag.substr(0, equals));
  if (!kind) return false;
  if (closing) {
    CloseSpan(text, *kind);
  } else {
    const std::string_view value = equals == std::string_view::npos ? "" : Unquote(tag.substr(equals + 1));
    text.spans.push_back({*kind, text.plain.size(), kStillOpen, std::string(value)});
  }
  return true;
}

}  // namespace

RichText RichText::Parse(std::string_view tagged) {
  RichText text;
  while (!tagged.empty()) {
    const size_t close = tagged.front() == '<' ? tagged.find('>') : std::string_view::npos;
    if (close != std::string_view::npos && ApplyTag(text, tagged.substr(1, close - 1))) {
      tagged.remove_prefix(close + 1);
    } else {
      // After a failed tag only the bracket is copied, so a real tag further along is still found.
      // Going byte by byte keeps UTF-8 whole, since no byte of a longer character equals an angle
      // bracket.
      text.plain += tagged.front();
      tagged.remove_prefix(1);
    }
  }
  for (Span& span : text.spans) {
    if (span.end == kStillOpen) span.end = text.plain.size();
  }
  return text;
}

}  // namespace nayvo
