/*
 * Shows the granted piece's icon for 2 seconds and then hands its key to GoDecorate, whose change
 * of scene closes the popup, so nothing here calls Close.
 */
#include "game/hub/popups/furniture_nulock_view.h"

#include "data/tables/furniture_template.h"
#include "engine/ui/image.h"
#include "framework/uti.h"
#include "game/hub/hub_tools.h"

namespace nayvo {

NAYVO_COMPONENT(FurnitureNulockView);

void FurnitureNulockView::Init(const WindowArgs& args) {
  RewardPopup::Init(args);
  const FurnitureTemplate& piece = FurnitureRow(args.at(0).Text());
  GetObject().Require<Image>("fun").sprite = Uti::GetSprite("furniture/" + piece.icon);
  After(kAnnounceSeconds, [this, key = piece.key] { GoDecorate(key); });
}

}  // namespace nayvo
