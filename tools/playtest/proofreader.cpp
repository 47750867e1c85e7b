/*
 * Goes over all canvases four times a second and checks the running texts and buttons that have
 * not moved since the last look. A text passes through CheckText, which tries each of its wordings
 * in CheckWording; a button goes to CheckButton, and faults from both end in Report. Between
 * looks, places_ tells what is at rest, read_ saves laying out a text again, and reported_ keeps a
 * fault from counting twice.
 */
#include "playtest/proofreader.h"

#include "data/tables/strings_template.h"
#include "engine/app/input.h"
#include "engine/time/clock.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text.h"
#include "engine/ui/text/text_layout.h"

namespace nayvo::playtest {
namespace {

constexpr double kSecondsPerLook = 0.25;
// In canvas units, as they come out on the screen.
constexpr float kSmallestLetters = 26;
constexpr float kSmallestButton = 130;
// Slack for rounding: letters of 25.6 pass the limit of 26, letters of 25.4 do not.
constexpr float kRounding = 0.5f;
/// Letters that had to shrink further than this look out of place beside their neighbours.
constexpr float kMostShrinking = 0.6f;

/// The text itself, and its translations if it is an English one of the strings table.
std::set<std::string> WordingsOf(const std::string& text) {
  // A set, so equal translations are tried once. Several rows can share an English text, so the
  // search goes on after a match.
  std::set<std::string> wordings{text};
  for (const StringsTemplate* row : StringsTemplate::Lis()) {
    if (row->text_en != text) continue;
    wordings.insert({row->text_zh, row->text_cht, row->text_jp, row->text_kr, row->text_fr, row->text_de, row->text_ru,
                     row->text_br});
  }
  return wordings;
}

/// Canvas units to one of the object's own.
float ScaleOf(const Object& object) {
  // Projects one unit of the object's y axis: ends 3 pixels apart with a canvas factor of 1.5 give
  // 2. An object shrunk to nothing gives 0.
  return glm::distance(Canvas::ToScreen(object, {0, 0}), Canvas::ToScreen(object, {0, 1})) / Canvas::ScaleFactor();
}

bool IsOnScreen(const Text& text, const TextLayout& layout) {
  const Rect area = text.Area();
  const Vec2 spare = area.Size() - layout.Size();
  // Both alignments count start, middle, end.
  const Vec2 share = Vec2(static_cast<int>(text.style.align), 2 - static_cast<int>(text.style.verticalAlign)) / 2.f;
  // With 40 to spare across, middle alignment moves the corner by 40 * 1 / 2 = 20. The vertical
  // share is reversed: start gives 2 / 2 = 1, end gives 0.
  const Vec2 corner = area.min + spare * share;
  const Rect screen{Vec2(0), Screen::Size()};
  return screen.Contains(Canvas::ToScreen(text.GetObject(), corner)) &&
         screen.Contains(Canvas::ToScreen(text.GetObject(), corner + layout.Size()));
}

}  // namespace

void Proofreader::Watch() {
  if (Clock::UnscaledTime() < nextLook_) return;
  nextLook_ = Clock::UnscaledTime() + kSecondsPerLook;
  // This empties places_, so an object absent or not running at one look must be seen at two more
  // before it is checked.
  const std::map<std::string, Rect> before = std::exchange(places_, {});
  for (const Canvas* canvas : Canvas::All()) {
    for (const Object* object : canvas->GetObject().Descendants()) {
      const auto* text = object->Get<Text>();
      const auto* button = object->Get<Button>();
      if (!(text && text->IsRunning()) && !(button && button->IsRunning())) continue;
      const Rect place = places_[object->Path()] = Canvas::ScreenArea(*object);
      const auto last = before.find(object->Path());
      const bool rests = last != before.end() && last->second.min == place.min && last->second.max == place.max;
      // At scale 0 the letters would measure 0 and be reported as too small.
      if (!rests || ScaleOf(*object) == 0) continue;
      if (text) CheckText(*text);
      if (button) CheckButton(*object);
    }
  }
}

void Proofreader::CheckText(const Text& text) {
  // The key joins path and text, so an object is read again when its text changes.
  if (!read_.insert(text.GetObject().Path() + text.text).second) return;
  for (const std::string& wording : WordingsOf(text.text)) {
    if (!wording.empty()) CheckWording(text, wording);
  }
}

void Proofreader::CheckWording(const Text& text, const std::string& wording) {
  const Object& object = text.GetObject();
  const TextLayout layout(wording, text.style, text.Area().Size());
  const float letters = layout.FontSize() * ScaleOf(object);
  const auto report = [&](const std::string& fault) { Report(object, fmt::format("\"{}\" {}", wording, fault)); };
  if (!layout.Fits()) report("overflows");
  if (layout.BreaksAWord()) report("breaks a word");
  // Two limits apply: size on the screen, and shrinking against the style. A style of 60 laid out
  // at 35 is reported however large it appears, since 60 * 0.6 = 36.
  if (letters < kSmallestLetters - kRounding || layout.FontSize() < text.style.size * kMostShrinking) {
    report(fmt::format("comes out at size {:.0f} of {}", letters, text.style.size));
  }
  // The cells of a list scroll out of sight.
  if (!object.GetInParents<RectMask>() && !IsOnScreen(text, layout)) report("leaves the screen");
}

void Proofreader::CheckButton(const Object& button) {
  const Vec2 size = Canvas::ScreenArea(button).Size() / Canvas::ScaleFactor();
  // A strip right across the screen is hard to miss.
  if (Canvas::ScreenArea(button).Size().x >= Screen::Size().x - 1) return;
  // The shorter side decides, so 300 by 120 is reported.
  if (std::min(size.x, size.y) < kSmallestButton - kRounding) {
    Report(button, fmt::format("is only {:.0f} by {:.0f}", size.x, size.y));
  }
}

void Proofreader::Report(const Object& object, const std::string& fault) {
  const std::string line = object.Path() + ": " + fault;
  if (reported_.insert(line).second) Guarded([&] { throw Error("{}", line); });
}

}  // namespace nayvo::playtest
