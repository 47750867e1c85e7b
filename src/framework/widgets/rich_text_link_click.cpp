/*
 * Asks the Text for the link under the clicked point and hands its address to the shell; a click
 * beside the links does nothing.
 */
#include "framework/widgets/rich_text_link_click.h"

#include "engine/io/call_bridge.h"
#include "engine/ui/text.h"

namespace nayvo {

NAYVO_COMPONENT(RichTextLinkClick);

void RichTextLinkClick::OnPointer(PointerEvent, const PointerData& pointer) {
  if (const auto address = GetObject().Require<Text>().LinkAt(pointer.position))
    CallBridge::GetShell().OpenUrl(*address);
}

}  // namespace nayvo
