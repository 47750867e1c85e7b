#pragma once

#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"

namespace nayvo {

/// A button that shows one of several texts and, when clicked, opens a menu of them in front of its whole canvas.
///
/// The menu's template is a Button that covers the screen, with a child "List" that hangs from its pivot. An item's
/// template is a Button with the children "Text" and "Check".
class Dropdown : public Button {
 public:
  /// Runs when the player picks another option, not for SetValue.
  Signal<int> onValueChanged;

  const std::vector<std::string>& Options() const { return options_; }
  void SetOptions(std::vector<std::string> options);
  int Value() const { return value_; }
  /// Clamps to the options.
  void SetValue(int index);

  /// The open menu, or null.
  Object* Menu() const { return menu_; }

 private:
  void Load(const Fields& fields) override;
  void OnCreated() override { SetValue(value_); }
  void OnDisabled() override;
  void Clicked() override;
  void AddItem(Object& list, int index);
  void HangBelow(RectTransform& list) const;
  void Pick(int index);
  void CloseMenu();

  std::vector<std::string> options_;
  int value_ = 0;
  Handle<Text> label_;
  std::shared_ptr<Template> menuTemplate_;
  std::shared_ptr<Template> itemTemplate_;
  Handle<Object> menu_;
};

}  // namespace nayvo
