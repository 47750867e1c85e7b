/*
 * Builds a dialog from its template, then fills in the text and wires the buttons on the first
 * frame.
 */
#include "framework/ui/dialog_box.h"

#include "engine/scene/template.h"
#include "engine/ui/text.h"
#include "framework/ui/event_handle.h"
#include "framework/ui/ui_handle.h"

namespace nayvo {

DialogBox& DialogBox::Create(const std::string& message, Action onOk, Action onCancle) {
  auto& box = Instantiate("UI/Prefab/DialogBox", &UiHandle::UiRoot()).Add<DialogBox>();
  box.message = message;
  box.onOk = std::move(onOk);
  box.onCancle = std::move(onCancle);
  return box;
}

void DialogBox::Close() { GetObject().Destroy(); }

// The work waits until here because Create sets the fields only after it has added the component.
void DialogBox::OnFirstFrame() {
  GetObject().Require<Text>("Text").text = message;
  if (onOk) Offer("btns/sure", onOk);
  if (onCancle) Offer("btns/Cancel", onCancle);
}

void DialogBox::Offer(const char* button, Action answer) {
  Object& object = GetObject().Child(button);
  // A button without a callback is not switched on, and keeps the state its template gives it.
  object.SetActive(true);
  EventHandle::Add<EventHandle::Click>(object, [this, answer] {
    answer();
    if (onCancle) Close();
  });
}

}  // namespace nayvo
