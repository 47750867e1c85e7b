/*
 * Checks rich text parsing, line layout, link lookup and the reuse of rendered text. The layout
 * tests build a TextLayout directly and inspect the Pango layout behind it, while the later ones
 * go through a Text component and the canvas. Sizes and wrapping depend on the fonts in use, so a
 * changed font can move the expected breaks and heights.
 */
#include "engine/ui/text.h"

#include <gmock/gmock.h>
#include <pango/pango.h>

#include "engine/ui/canvas.h"
#include "engine/ui/text/text_layout.h"
#include "support/frames.h"
#include "support/pointer.h"

namespace nayvo::test {
namespace {

TEST(UiText, TakesOutOnlyTheTagsThatItKnows) {
  // Unknown tags stay as text and a closing tag without an opening one is dropped. Spans are in
  // order of opening: color covers bytes 10 to 12, which is "ab", and the unclosed italic runs to
  // the end of the text.
  const RichText text = RichText::Parse(R"(1 < 2 <x> <color=#ff5590>a<link="u=1">b</link></color></i><i>c)");
  EXPECT_EQ(text.plain, "1 < 2 <x> abc");
  ASSERT_EQ(text.spans.size(), 3u);
  EXPECT_EQ(text.spans[1].value, "u=1");
  EXPECT_EQ(text.plain.substr(text.spans[0].begin, text.spans[0].end - text.spans[0].begin), "ab");
  EXPECT_EQ(text.spans[2].end, text.plain.size());
}

TEST(UiText, EveryScriptHasItsLettersAndShrinksToFit) {
  const Vec2 box(300, 120);
  for (const char* text :
       {"Verabredungseinladung", "Украсить свою уютную комнату", "装饰你温馨的小房间吧朋友们",
        "お部屋をかわいく飾りましょう", "아늑한 방을 예쁘게 꾸며 보세요", "Trang trí căn phòng ấm áp"}) {
    const TextLayout layout(text, {.size = 60, .shrink = 0.4f}, box);
    // Zero unknown glyphs means that a font was found for each character. The size must also drop
    // below 60, which shows that the text really had to shrink.
    EXPECT_EQ(pango_layout_get_unknown_glyphs_count(layout.Lines()), 0) << text;
    EXPECT_LT(layout.FontSize(), 60) << text;
    EXPECT_LE(layout.Size().x, box.x + 1) << text;
    EXPECT_LE(layout.Size().y, box.y + 1) << text;
  }
}

TEST(UiText, WrapsIntoEvenLinesAndBetweenClauses) {
  // The first row splits into 20 and 20 characters. The third prefers the end of a sentence to
  // equal lengths, giving 25 and 16.
  const std::pair<std::string, std::string> firstAndSecondLines[] = {
      {"When you apologized ", "to a lamppost today."},
      {"Shake it! Whoever ", "pops it gets soaked."},
      {"I'll just read my paper. ", "Behave, you two."},
      {"かわいい人。", "帽子はひどかったけど。"},
  };
  for (const auto& [first, second] : firstAndSecondLines) {
    const TextLayout layout(first + second, {.size = 52}, {789, 600});
    // Must stop here on failure, because Pango returns null for a line that does not exist.
    ASSERT_EQ(pango_layout_get_line_count(layout.Lines()), 2) << first;
    // Pango counts in bytes, as the string's size does: the six characters of the Japanese first
    // line make 18.
    EXPECT_EQ(pango_layout_get_line_readonly(layout.Lines(), 1)->start_index, std::ssize(first)) << first;
  }
}

TEST(UiText, DigitsComeFromTheGamesOwnFont) {
  const TextLayout layout("1250", {}, Vec2(TextLayout::kUnbounded));
  // The font is read from the shaped run, so it is the one chosen after any fallback, not the one
  // asked for.
  const auto* run = static_cast<PangoGlyphItem*>(pango_layout_get_line_readonly(layout.Lines(), 0)->runs->data);
  PangoFontFamily* family = pango_font_face_get_family(pango_font_get_face(run->item->analysis.font));
  EXPECT_STREQ(pango_font_family_get_name(family), "Quicksand");
}

TEST(UiText, ThePreferredSizeHoldsTheTextUnshrunk) {
  auto& text = Make(R"({"Rect": {"size": 200}, "Text": {"text": "one two three four", "size": 50}})").Require<Text>();
  // At 200 units wide the text wraps into three lines of about 60 each.
  EXPECT_NEAR(text.PreferredHeight(), 3 * 60, 2);
  const TextLayout oneLine(text.text, text.style, {text.PreferredWidth(), 61});
  EXPECT_EQ(oneLine.FontSize(), 50);
}

TEST(UiText, FindsTheLinkUnderAPoint) {
  Object& object = Make(R"({"Rect": {"size": [400, 120]},
                            "Text": {"text": "plain words\n<link=there>linked words</link>", "size": 50}})",
                        &MakeCanvas());
  const auto& text = object.Require<Text>();
  // Offsets are from the object's centre. Two lines of 60 fill the height of 120, so their centres
  // are at 30 and -30; x = 195 is level with the link but past its last letter.
  EXPECT_EQ(text.LinkAt(Canvas::ToScreen(object, {0, -30})), "there");
  EXPECT_EQ(text.LinkAt(Canvas::ToScreen(object, {0, 30})), std::nullopt);
  EXPECT_EQ(text.LinkAt(Canvas::ToScreen(object, {195, -30})), std::nullopt);
}

TEST(UiText, IsRasterisedAgainOnlyWhenItsLookChanges) {
  auto& text = Make(R"({"Text": {"text": "12"}})", &MakeCanvas()).Require<Text>();
  const auto picture = [] { return Canvas::DrawAll().batches.at(0).paint.texture; };
  // Holding the first texture keeps it alive, so a new one cannot reuse its address and pass for
  // the same.
  const std::shared_ptr<Texture> first = picture();
  // Colour and position are applied when drawing, so neither may cause a new texture.
  text.color.a = 0.5f;
  text.GetObject().SetLocalPosition({30, 0, 0});
  EXPECT_EQ(picture(), first);
  text.text = "13 \xff";  // Bytes that are not UTF-8 must do no harm.
  EXPECT_NE(picture(), first);
}

}  // namespace
}  // namespace nayvo::test
