/*
 * Translates a RichText into Pango attributes and limits where Pango may break lines. SetRichText
 * replaces the layout's text and attributes, while KeepClausesWhole adds to the attributes already
 * there, so it has to come second. Ranges are byte offsets into the UTF-8 text, with the end
 * excluded.
 */
#include "engine/ui/text/text_attributes.h"

namespace nayvo {
namespace {

constexpr const char* kLinkColor = "#2F78CF";
constexpr size_t kOpaqueColorLength = 7;  // "#rrggbb"

void Insert(PangoAttrList* list, PangoAttribute* attribute, size_t begin, size_t end) {
  attribute->start_index = static_cast<guint>(begin);
  attribute->end_index = static_cast<guint>(end);
  // The list takes ownership of the attribute, so nothing is freed here.
  pango_attr_list_insert(list, attribute);
}

void InsertColor(PangoAttrList* list, const std::string& name, const RichText::Span& span) {
  // Digits after the sixth are cut off, so "#ff000080" is read as "#ff0000".
  const std::string opaque = name.starts_with('#') ? name.substr(0, kOpaqueColorLength) : name;
  PangoColor color;
  // A colour that Pango cannot parse adds no attribute, and the text keeps the colour it would
  // have had.
  if (!pango_color_parse(&color, opaque.c_str())) return;
  Insert(list, pango_attr_foreground_new(color.red, color.green, color.blue), span.begin, span.end);
}

void InsertSpan(PangoAttrList* list, const RichText::Span& span) {
  switch (span.kind) {
    case RichText::Kind::Color: InsertColor(list, span.value, span); break;
    // A link gets its colour here and its underline from the next case.
    case RichText::Kind::Link: InsertColor(list, kLinkColor, span); [[fallthrough]];
    case RichText::Kind::Underline:
      Insert(list, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE), span.begin, span.end);
      break;
    case RichText::Kind::Italic: Insert(list, pango_attr_style_new(PANGO_STYLE_ITALIC), span.begin, span.end); break;
    case RichText::Kind::Bold: break;  // The game's font is bold throughout.
  }
}

bool IsHangul(const char* character) {
  return g_unichar_get_script(g_utf8_get_char(character)) == G_UNICODE_SCRIPT_HANGUL;
}

/// Korean is read in words, but Pango would break a line between any two syllables.
void KeepKoreanWordsWhole(PangoAttrList* list, const char* text) {
  for (const char* next = text; *next;) {
    const char* word = next;
    while (*next && IsHangul(next)) next = g_utf8_next_char(next);
    if (next == word) {
      // Steps over a character that is not Hangul; without this the loop would stand still.
      next = g_utf8_next_char(next);
    } else {
      // A word of two syllables at the start of the text, three bytes each, gives the range 0 to
      // 6.
      Insert(list, pango_attr_allow_breaks_new(false), word - text, next - text);
    }
  }
}

bool IsChineseOrJapanese(std::string_view text) {
  // Runs to the terminating nul and not to the end of the view, so the view must cover a
  // nul-terminated string. One matching character anywhere is enough.
  for (const char* next = text.data(); *next; next = g_utf8_next_char(next)) {
    const GUnicodeScript script = g_unichar_get_script(g_utf8_get_char(next));
    if (script == G_UNICODE_SCRIPT_HAN || script == G_UNICODE_SCRIPT_HIRAGANA) return true;
  }
  return false;
}

/// Chinese and Japanese share the ellipsis with Latin, but set it wide and at mid height.
void RaiseEllipses(PangoAttrList* list, std::string_view text) {
  constexpr std::string_view kEllipsis = "…";
  if (!IsChineseOrJapanese(text)) return;
  // Going on from the next byte is enough, since the inside of one UTF-8 character cannot match
  // the start of another.
  for (size_t at = text.find(kEllipsis); at != text.npos; at = text.find(kEllipsis, at + 1)) {
    Insert(list, pango_attr_family_new("WenQuanYi Micro Hei"), at, at + kEllipsis.size());
  }
}

bool EndsClause(const char* character) { return g_utf8_strchr(".,:!?…、。，：！？", -1, g_utf8_get_char(character)); }

}  // namespace

void KeepClausesWhole(PangoLayout* layout) {
  const char* text = pango_layout_get_text(layout);
  // The layout owns the list that it returns, so a copy is extended and then set in its place.
  PangoAttrList* list = pango_attr_list_copy(pango_layout_get_attributes(layout));
  for (const char* next = text; *next;) {
    const char* clause = next;
    while (*next && !EndsClause(next)) next = g_utf8_next_char(next);
    while (*next && (EndsClause(next) || *next == ' ')) next = g_utf8_next_char(next);
    // "Hello, world. Bye" gives the ranges 0 to 7, 7 to 14 and 14 to 17. Breaks are forbidden
    // inside a range but not between two, where Pango still decides. One of the two loops above
    // takes at least one character each time, so the scan ends.
    Insert(list, pango_attr_allow_breaks_new(false), clause - text, next - text);
  }
  pango_layout_set_attributes(layout, list);
  pango_attr_list_unref(list);
}

void SetRichText(PangoLayout* layout, const RichText& text) {
  // Pango needs valid UTF-8. This copy belongs to the function and can be freed at the end,
  // because the layout keeps its own copy of the text.
  char* valid = g_utf8_make_valid(text.plain.c_str(), -1);
  PangoAttrList* list = pango_attr_list_new();
  // With no range set, this attribute covers the whole text.
  pango_attr_list_insert(list, pango_attr_insert_hyphens_new(false));
  for (const RichText::Span& span : text.spans) InsertSpan(list, span);
  KeepKoreanWordsWhole(list, valid);
  RaiseEllipses(list, valid);
  pango_layout_set_text(layout, valid, -1);
  pango_layout_set_attributes(layout, list);
  pango_attr_list_unref(list);
  g_free(valid);
}

}  // namespace nayvo
