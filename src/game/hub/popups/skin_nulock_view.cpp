/*
 * Shows the shared SkinRTT preview for 2 seconds, with its camera on only while the popup is open.
 */
#include "game/hub/popups/skin_nulock_view.h"

#include "game/hub/skin_rtt.h"

namespace nayvo {

NAYVO_COMPONENT(SkinNulockView);

// Once is enough: the image keeps the preview's texture, and Init only has to switch the camera
// on.
void SkinNulockView::OnCreated() { SkinRTT::Create(GetObject().Require<RawImage>("RawImage"), 0); }

void SkinNulockView::Init(const WindowArgs& args) {
  RewardPopup::Init(args);
  SkinRTT::ShowOrHide(true);
  After(kAnnounceSeconds, [this] { Close(); });
}

void SkinNulockView::Close() {
  RewardPopup::Close();
  SkinRTT::ShowOrHide(false);
}

}  // namespace nayvo
