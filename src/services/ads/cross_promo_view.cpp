/*
 * Creates the lasting holder of the cross-promotion and passes show and hide calls to the shell's
 * view. Init makes the holder, and its first frame adds the binding if the channel has one. Until
 * then, or on another channel, the calls do nothing.
 */
#include "services/ads/cross_promo_view.h"

#include "engine/io/call_bridge.h"
#include "engine/scene/scene.h"
#include "host/bridge/qz_native.h"

namespace nayvo {
namespace {

class CrossPromoViewAndroid : public CrossPromoView::CrossPromoInterface {
 public:
  bool IsReady() override { return NativeAs<bool>(_ajo->Call("isReady")); }
  void Show(float x, float y, float width, float height, float rotation) override {
    _ajo->Call("showCrossPromo", {x, y, width, height, rotation});
  }
  void Hide() override { _ajo->Call("hideCrossPromo"); }

 private:
  // The shell's view object is made together with the binding, so it is there before the first
  // call.
  std::unique_ptr<NativeObject> _ajo = CallBridge::GetShell().NewObject(CrossPromoView::kViewClass);
};

}  // namespace

void CrossPromoView::Init() {
  if (Instance) return;
  Instance = Object::Create("CrossPromoObj").Add<CrossPromoView>();
  Scene::KeepAcrossLoads(Instance->GetObject());
}

void CrossPromoView::OnFirstFrame() {
  if (QzNative::Instance().GetChannelName() == "GOOGLE_PLAY")
    CrossPromoImpl = std::make_unique<CrossPromoViewAndroid>();
}

void CrossPromoView::Show(float x, float y, float width, float height, float rotation) {
  if (CrossPromoImpl) CrossPromoImpl->Show(x, y, width, height, rotation);
}

void CrossPromoView::Hide() {
  if (CrossPromoImpl) CrossPromoImpl->Hide();
}

}  // namespace nayvo
