/*
 * A click builds the menu under the enclosing canvas's object, adds an item for each option,
 * arranges the items and then places the list. Picking an item closes the menu before the value
 * changes and the signal runs. A click on the menu itself, or disabling the dropdown, just closes
 * it.
 */
#include "engine/ui/controls/dropdown.h"

#include "engine/scene/fields.h"
#include "engine/ui/canvas.h"
#include "engine/ui/stack.h"

namespace nayvo {

NAYVO_COMPONENT(Dropdown);

void Dropdown::Load(const Fields& fields) {
  Button::Load(fields);
  fields.Read("options", options_);
  fields.Read("value", value_);
  fields.Read("label", label_);
  fields.Read("menu", menuTemplate_);
  fields.Read("item", itemTemplate_);
  if (!label_ || !menuTemplate_ || !itemTemplate_) throw Error("it needs \"label\", \"menu\" and \"item\"");
}

void Dropdown::SetOptions(std::vector<std::string> options) {
  options_ = std::move(options);
  // Keeps the index, not the text, and clamps it to the new list.
  SetValue(value_);
}

void Dropdown::SetValue(int index) {
  // With three options 7 becomes 2; with none the upper bound is -1 and the outer max gives 0.
  value_ = std::max(0, std::min(index, static_cast<int>(options_.size()) - 1));
  label_->text = options_.empty() ? "" : options_[value_];
}

void Dropdown::OnDisabled() {
  Button::OnDisabled();
  CloseMenu();
}

void Dropdown::Clicked() {
  menu_ = menuTemplate_->Instantiate(&GetObject().GetInParents<Canvas>()->GetObject());
  menu_->Require<Button>().onClick.Add(this, [this] { CloseMenu(); });
  Object& list = menu_->Child("List");
  for (int index = 0; index < static_cast<int>(options_.size()); ++index) AddItem(list, index);
  list.Require<Stack>().Arrange();
  // Comes after the arranging because it reads the list's height.
  HangBelow(list.Require<RectTransform>());
}

void Dropdown::AddItem(Object& list, int index) {
  Object& item = itemTemplate_->Instantiate(&list);
  item.name = options_[index];
  item.Require<Text>("Text").text = options_[index];
  item.Child("Check").SetActive(index == value_);
  item.Require<Button>().onClick.Add(this, [this, index] { Pick(index); });
}

void Dropdown::HangBelow(RectTransform& list) const {
  const Rect area = RectTransform::AreaOf(GetObject());
  list.SetSize({area.Size().x, list.Size().y});
  // Carries the middle of the button's bottom edge through screen pixels into the menu's own
  // space.
  Vec2 top = Canvas::ToLocal(*menu_, Canvas::ToScreen(GetObject(), {area.Center().x, area.min.y}));
  // Near the foot of the screen it rides up, so that every option can be reached.
  top.y = std::max(top.y, RectTransform::AreaOf(*menu_).min.y + list.Size().y);
  list.GetObject().SetLocalPosition({top, 0});
}

void Dropdown::Pick(int index) {
  CloseMenu();
  if (index == value_) return;
  SetValue(index);
  onValueChanged.Emit(index);
}

void Dropdown::CloseMenu() {
  // `menu_` is cleared before the destruction, so a nested call finds nothing left to close.
  if (menu_) std::exchange(menu_, nullptr)->Destroy();
}

}  // namespace nayvo
