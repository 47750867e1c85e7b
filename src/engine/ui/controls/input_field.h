#pragma once

#include <string>

#include "engine/ui/pointer/pointer_handler.h"
#include "engine/ui/text.h"

namespace nayvo {

/// One line of text that the player types at the end of, from a press on it until the enter key or a press elsewhere.
class InputField : public Component, public PointerHandler {
 public:
  InputField();

  /// Runs for every change, also one made by SetValue.
  Signal<const std::string&> onValueChanged;

  const std::string& Value() const { return value_; }
  void SetValue(const std::string& value);

  void OnPointer(PointerEvent event, const PointerData& pointer) override;

 private:
  void Load(const Fields& fields) override;
  void OnCreated() override;
  void OnDisabled() override { editing_ = false; }
  void OnFrame() override;
  void Show();

  std::string value_;
  bool editing_ = false;
  Handle<Text> label_;
  Handle<Object> placeholder_;
};

}  // namespace nayvo
