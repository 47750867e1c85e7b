/*
 * Lays out each text of the tables and the desktop shell and checks which fonts Pango chose for
 * it. EveryText gathers the texts, and FontsOf walks a finished layout line by line and run by run
 * to the family of each font.
 */
#include <gmock/gmock.h>
#include <pango/pango.h>

#include <set>

#include "data/tables/strings_template.h"
#include "engine/scene/fields.h"
#include "engine/ui/text/text_layout.h"
#include "services/consent/gdpr_template.h"

namespace nayvo::test {
namespace {

std::vector<std::string> EveryText() {
  std::vector<std::string> texts;
  for (const StringsTemplate* row : StringsTemplate::Lis()) {
    // A language column left out of this list goes unchecked, while the shell's texts below bring
    // in whatever languages their rows have.
    texts.insert(texts.end(), {row->text_en, row->text_zh, row->text_cht, row->text_jp, row->text_kr, row->text_fr,
                               row->text_de, row->text_ru, row->text_br, row->text_vi, row->text_it});
  }
  for (const GDPRTemplate* row : GDPRTemplate::Lis()) texts.push_back(row->text);
  const JsonDocument shellTexts(Resources::Read("Desktop/Texts", ".json").value());
  for (const std::string& key : shellTexts.Root().Keys()) {
    const Fields row = shellTexts.Root().Member(key).value();
    for (const std::string& language : row.Keys()) texts.push_back(row.Get<std::string>(language));
  }
  return texts;
}

std::set<std::string> FontsOf(PangoLayout* lines) {
  std::set<std::string> fonts;
  // The lines and their runs stay the layout's own, so nothing is freed here.
  for (GSList* line = pango_layout_get_lines_readonly(lines); line; line = line->next) {
    for (GSList* run = static_cast<PangoLayoutLine*>(line->data)->runs; run; run = run->next) {
      PangoFont* font = static_cast<PangoGlyphItem*>(run->data)->item->analysis.font;
      fonts.insert(pango_font_family_get_name(pango_font_face_get_family(pango_font_get_face(font))));
    }
  }
  return fonts;
}

// Any other font that happens to be installed would hide a letter that players lack.
TEST(Glyphs, EveryTextIsWrittenWithThePackagedFontsAlone) {
  const std::vector<std::string> packaged{"Quicksand", "Comfortaa", "WenQuanYi Micro Hei", "Noto Color Emoji"};
  for (const std::string& text : EveryText()) {
    const TextLayout layout(text, {}, Vec2(TextLayout::kUnbounded));
    // Pango gives a letter without a glyph some font all the same, so the family check alone could
    // miss it.
    EXPECT_EQ(pango_layout_get_unknown_glyphs_count(layout.Lines()), 0) << text;
    EXPECT_THAT(FontsOf(layout.Lines()), testing::IsSubsetOf(packaged)) << text;
  }
}

}  // namespace
}  // namespace nayvo::test
