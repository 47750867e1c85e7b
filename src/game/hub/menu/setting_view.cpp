/*
 * Runs the settings window, whose switches pass each change straight on to Voice. OnCreated binds
 * the rows through BindSwitch, along with the consent button and the links. Init and Close only
 * pair the pause of the cross promotion.
 */
#include "game/hub/menu/setting_view.h"

#include "data/define.h"
#include "engine/io/call_bridge.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/image.h"
#include "framework/voice.h"
#include "game/hub/api.h"
#include "game/hub/hub_tools.h"
#include "host/bridge/qz_native.h"
#include "services/consent/gdpr.h"

namespace nayvo {

NAYVO_COMPONENT(SettingView);

void SettingView::OnCreated() {
  BindSwitch("MUSIC", Voice::GetMusic(), [](bool isOn) { Voice::SetMusic(isOn, true); });
  BindSwitch("AUDIO", Voice::GetVoice(), Voice::SetVoice);
  // The row is bound on an iPad as well, but hidden there.
  BindSwitch("SHAKE", Voice::GetVibrator(), Voice::SetVibrator).SetActive(!QzNative::Instance().IsIPad());
  BindClick(*this, "Close", [this] { Close(); });
  BindClick(*this, "Gdpr", Gdpr::GameSettingButtonGoDGPR).SetActive(Gdpr::IsEu());
  for (Object* link : GetObject().Child("Url").Children()) {
    // The object's name is the key into the table of addresses, so renaming a link in the window
    // needs the same change there.
    BindClick(*this, "Url/" + link->name, [link] { CallBridge::GetShell().OpenUrl(Define::Url().at(link->name)); });
  }
}

Object& SettingView::BindSwitch(std::string_view child, bool saved, std::function<void(bool)> store) {
  Object& row = GetObject().Child(child);
  const auto redraw = [&row](bool isOn) {
    // Disables only the image and not its object, because the text shown for "on" lies beneath
    // that object and would vanish with it.
    row.Require<Image>("Background").SetEnabled(!isOn);
    row.Child("Background/Checkmark/Text").SetActive(isOn);
  };
  auto& toggle = row.Require<Toggle>();
  toggle.onValueChanged.Add(this, redraw);
  toggle.onValueChanged.Add(this, std::move(store));
  toggle.SetIsOn(saved);
  // Drawn by hand as well, so the row is right even if setting an unchanged value raises no event.
  redraw(saved);
  return row;
}

void SettingView::Init(const WindowArgs&) { API::CrossPause(*this); }

void SettingView::Close() {
  BaseView::Close();
  API::CrossPlay(*this);
}

}  // namespace nayvo
