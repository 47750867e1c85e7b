/*
 * A press turns editing on, and deselecting or submitting turns it off. While editing, each frame
 * appends the typed text, applies a backspace and hands the result to SetValue, which emits only
 * when the text differs. Show also runs each frame, since the caret blinks without any change of
 * value.
 */
#include "engine/ui/controls/input_field.h"

#include <cmath>

#include "engine/app/input.h"
#include "engine/scene/fields.h"
#include "engine/time/clock.h"

namespace nayvo {
namespace {

constexpr double kBlinkSeconds = 0.5;

// Pops the UTF-8 continuation bytes and then the lead byte, so "é" (C3 A9) goes as a whole.
void DropLastCharacter(std::string& utf8) {
  const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
  while (!utf8.empty() && continuesCharacter(utf8.back())) utf8.pop_back();
  if (!utf8.empty()) utf8.pop_back();
}

}  // namespace

NAYVO_COMPONENT(InputField);

InputField::InputField() : PointerHandler({PointerEvent::Down, PointerEvent::Deselect, PointerEvent::Submit}) {}

void InputField::Load(const Fields& fields) {
  fields.Read("value", value_);
  fields.Read("label", label_);
  fields.Read("placeholder", placeholder_);
}

void InputField::OnCreated() {
  label_->style.rich = false;
  Show();
}

void InputField::SetValue(const std::string& value) {
  if (std::exchange(value_, value) == value) return;
  Show();
  onValueChanged.Emit(value);
}

void InputField::OnPointer(PointerEvent event, const PointerData&) { editing_ = event == PointerEvent::Down; }

void InputField::OnFrame() {
  if (editing_) {
    std::string edited = value_ + Input::Typed();
    if (Input::WasPressed(Key::Backspace)) DropLastCharacter(edited);
    SetValue(edited);
  }
  Show();
}

void InputField::Show() {
  // The caret shows in the first half of each second: at 3.2 the remainder is 0.2, so it is
  // visible.
  const bool caret = editing_ && std::fmod(Clock::UnscaledTime(), 2 * kBlinkSeconds) < kBlinkSeconds;
  label_->text = caret ? value_ + "|" : value_;
  if (placeholder_) placeholder_->SetActive(value_.empty() && !editing_);
}

}  // namespace nayvo
