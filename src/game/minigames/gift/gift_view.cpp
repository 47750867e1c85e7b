/*
 * Wires up what the present HUDs share: presses and releases on "Click" go to OnTouch, talk
 * messages to her bubble and guide messages to ShowGuide.
 */
#include "game/minigames/gift/gift_view.h"

#include "framework/ui/event_handle.h"
#include "game/minigames/common/level_tools.h"

namespace nayvo {

void GiftView::OnCreated() {
  bubble_ = HudBubble::Create(GetObject(), "Answer/Text", HudBubble::Speaker::Girl);
  EventHandle::Add<EventHandle::Down>(GetObject().Child("Click"), [this] { OnTouch(true); });
  EventHandle::Add<EventHandle::Up>(GetObject().Child("Click"), [this] { OnTouch(false); });
  MsgHandle::Instance().Add(Msg::Show_Talk_Tex, this, &GiftView::ShowTalkTex);
  MsgHandle::Instance().Add(Msg::Show_Guid, this, &GiftView::ShowGuide);
}

void GiftView::Init(const WindowArgs&) {
  WriteLevelLabel();
  // Runs the derived version, so the handles it uses must be set before Init.
  ShowGuide(false);
  bubble_->Hide();
}

}  // namespace nayvo
