/*
 * Ends a window by hiding or destroying it, and unregisters it on removal.
 */
#include "framework/ui/base_view.h"

#include "framework/ui/ui_handle.h"

namespace nayvo {

void BaseView::Close() { closeIsDestroy ? GetObject().Destroy() : GetObject().SetActive(false); }

void BaseView::OnRemoved() { UiHandle::RemoveView(this); }

}  // namespace nayvo
