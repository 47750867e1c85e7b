#pragma once

#include "engine/ui/pointer/pointer_handler.h"

namespace nayvo {

/// Opens the address of the link that is clicked in the Text on its object.
class RichTextLinkClick : public Component, public PointerHandler {
 public:
  RichTextLinkClick() : PointerHandler({PointerEvent::Click}) {}

  void OnPointer(PointerEvent event, const PointerData& pointer) override;
};

}  // namespace nayvo
