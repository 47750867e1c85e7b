/*
 * Shows message boxes made from a template and keeps them in a shared stack, so that Close takes
 * away the newest first.
 */
#include "host/trial/test_message_box.h"

#include "engine/scene/fields.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"

namespace nayvo {

NAYVO_COMPONENT(TestMessageBox);

void TestMessageBox::Load(const Fields& fields) {
  fields.Read("okBtn", okBtn);
  fields.Read("messageText", messageText);
}

void TestMessageBox::Show(const std::string& message, Action onOk) {
  // Looked up again only while the handle is empty.
  if (!UIRoot) UIRoot = Scene::Find("UIRoot");
  const auto source = Resources::Load<Template>("UI/Prefabs/TestMessageBox");
  if (!source) return;
  auto& box = source->Instantiate(&*UIRoot).Require<TestMessageBox>();
  box.messageText->text = message;
  if (onOk) box.okBtn->onClick.Add(box, std::move(onOk));
  uistack.emplace_back(box.GetObject());
}

void TestMessageBox::Close() {
  if (uistack.empty()) return;
  // A box may already have been destroyed elsewhere; its entry is still removed, so the next Close
  // reaches the box below.
  if (uistack.back()) uistack.back()->Destroy();
  uistack.pop_back();
}

}  // namespace nayvo
