/*
 * Connects the player's clicks to the dialogue tree. The first frame starts the tree, whose nodes
 * then call CreatMode or CreatSelect with a receiver. A click hides or removes the buttons and
 * passes the picked number to that receiver, which takes the tree on along the matching output.
 */
#include "game/minigames/truth_dare/truth_dare_view.h"

#include "engine/scene/fields.h"
#include "engine/scene/template.h"
#include "framework/common.h"
#include "framework/ui/event_handle.h"
#include "game/minigames/truth_dare/truth_dare.h"

namespace nayvo {

NAYVO_COMPONENT(TruthDareView);

void TruthDareView::Load(const Fields& fields) {
  DialogHud::Load(fields);
  fields.Read("RootModeSelect", RootModeSelect);
  fields.Read("Btn_ModeTruth", Btn_ModeTruth);
  fields.Read("Btn_ModeDare", Btn_ModeDare);
  fields.Read("Obj_SelectBtn", Obj_SelectBtn);
}

void TruthDareView::OnCreated() {
  DialogHud::OnCreated();
  Instance = this;
  EventHandle::Add<EventHandle::Click>(*Btn_ModeTruth, [this] { OnMode(0); });
  EventHandle::Add<EventHandle::Click>(*Btn_ModeDare, [this] { OnMode(1); });
}

void TruthDareView::OnFirstFrame() {
  if (TruthDare::Instance) TruthDare::Instance->treeController->StartDialogue();
}

void TruthDareView::CreatMode(OnPick onSelectMode) {
  onModeEvent = std::move(onSelectMode);
  RootModeSelect->SetActive(true);
}

void TruthDareView::OnMode(int mode) {
  // Hidden first, so that a tree which asks again straight away keeps its buttons.
  RootModeSelect->SetActive(false);
  // Called through a copy, since the receiver may lead to another CreatMode, which replaces
  // onModeEvent while the call is still running.
  if (const OnPick receiver = onModeEvent) receiver(mode);
}

void TruthDareView::CreatSelect(int index, const std::string& textKey, OnPick onSelect) {
  Object& button = Template::Copy(*Obj_SelectBtn, Obj_SelectBtn->Parent());
  // The copy comes from a hidden template, so it has to be switched on.
  button.SetActive(true);
  List_Select.emplace_back(button);
  button.GetInChildren<Text>()->text = Common::GetString(textKey);
  EventHandle::Add<EventHandle::Click>(button, [this, index, onSelect] {
    // Cleared before the report: the tree may add its next choices at once, and clearing
    // afterwards would remove those too.
    ClearSelect();
    if (onSelect) onSelect(index);
  });
}

void TruthDareView::ClearSelect() {
  // The list is emptied before the first button is destroyed, so it never holds a button that is
  // already gone.
  for (const Handle<Object>& button : std::exchange(List_Select, {})) button->Destroy();
}

}  // namespace nayvo
