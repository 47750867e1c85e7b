/*
 * Connects the trial scene's buttons and the bridge's interstitial events. Load supplies the
 * buttons' parent object, which OnFirstFrame needs when it registers the handlers. A click then
 * calls the bridge, and the bridge's events answer with message boxes.
 */
#include "host/trial/test_qz_native.h"

#include "engine/scene/fields.h"
#include "host/bridge/qz_native.h"
#include "host/trial/test_message_box.h"

namespace nayvo {

NAYVO_COMPONENT(TestQzNative);

void TestQzNative::Load(const Fields& fields) { fields.Read("BtnsRoot", BtnsRoot); }

void TestQzNative::OnFirstFrame() {
  QzNative::Instance().OnInterstitialStart.Add(this,
                                               [] { TestMessageBox::Show("开始播放插屏了", TestMessageBox::Close); });
  QzNative::Instance().OnInterstitialClose.Add(this, [] { TestMessageBox::Show("插屏停止", TestMessageBox::Close); });
  for (const Object* child : BtnsRoot->Children()) {
    // The name is copied into the handler and decides what the button does; children without a
    // Button are passed over.
    if (auto* button = child->Get<Button>()) button->onClick.Add(this, [name = child->name] { OnButton(name); });
  }
}

void TestQzNative::OnButton(const std::string& name) {
  if (name == "Btn1") QzNative::Instance().Start("com.xxx.xxx");
  if (name == "Btn3") QzNative::Instance().ShowInterstitial(InterstitialLocation::HomeScreen);
}

}  // namespace nayvo
