/*
 * Makes a toast from a template, then sets its text and starts its rise and its fade on the first
 * frame. The end of the rise destroys it.
 */
#include "framework/ui/message_box.h"

#include "engine/scene/motion.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "framework/ui/ui_handle.h"

namespace nayvo {
namespace {

constexpr float kRise = 200;
constexpr float kSeconds = 1.5f;
constexpr float kFadeSeconds = 0.25f;

}  // namespace

void MessageBox::Create(const std::string& message) {
  Instantiate("UI/Prefab/MessageBox", &UiHandle::UiRoot()).Add<MessageBox>().message = message;
}

void MessageBox::OnFirstFrame() {
  Object& toast = GetObject();
  toast.Require<Text>("Text").text = message;
  Motion::MoveLocal(toast, Motion::Axis::Y, toast.LocalPosition().y + kRise, kSeconds).OnComplete([&toast] {
    toast.Destroy();
  });
  auto& group = toast.GetOrAdd<CanvasGroup>();
  // The fade starts at 1.25 s and lasts 0.25 s, so it ends with the rise at 1.5 s.
  Tweens::Field(group, group.alpha, 0, kFadeSeconds).SetDelay(kSeconds - kFadeSeconds);
}

}  // namespace nayvo
