/*
 * Shows one ad card or dialog at a time over a stopped game clock. Everything shown goes through
 * Cover, and every way of closing it goes through Uncover, which restarts the clock and then tells
 * whoever waits for the result.
 */
#include "desktop/shell_overlay.h"

#include <cmath>

#include "data/define.h"
#include "engine/io/call_bridge.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/time/clock.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/dialog_box.h"
#include "host/bridge/native_action.h"

namespace nayvo {
namespace {

/// One of the shell's own texts, in the game's language or else in English.
std::string ShellText(const std::string& key) {
  static const JsonDocument texts(Resources::Read("Desktop/Texts", ".json").value());
  const Fields translations = texts.Root().Member(key).value();
  return translations.Get(Define::Nationa(), translations.Get<std::string>("english"));
}

}  // namespace

NAYVO_COMPONENT(ShellOverlay);

ShellOverlay& ShellOverlay::Get() {
  static Handle<ShellOverlay> overlay;
  if (!overlay) {
    overlay = Instantiate("Desktop/ShellOverlay").Require<ShellOverlay>();
    Scene::KeepAcrossLoads(overlay->GetObject());
  }
  return *overlay;
}

void ShellOverlay::PlayAd(const std::string& kind, std::function<void(bool)> onClosed) {
  Object& card = Instantiate("Desktop/AdCard", &GetObject());
  card.Require<Text>("Panel/Title/Text").text = ShellText(kind + "Title");
  card.Require<Text>("Panel/Note").text = ShellText(kind + "Note");
  card.Require<Button>("Close").onClick.Add(card, [this] { Dismiss(); });
  Cover(card);
  // Stored only after Cover, which dismisses what was shown before; set earlier, this callback
  // would be told of that other card's closing.
  onClosed_ = std::move(onClosed);
  Start(CountDown(card));
}

Routine ShellOverlay::CountDown(Handle<Object> card) {
  // Unscaled time is needed, since Cover sets the time scale to 0. Rounding up shows 3, 2, 1 and
  // never 0.
  for (float left = kAdSeconds; left > 0; left -= Clock::UnscaledDelta()) {
    card->Require<Text>("Panel/Screen/Dial/Seconds").text = fmt::format("{}", std::ceil(left));
    card->Require<Image>("Panel/Screen/Dial/Ring").fillAmount = left / kAdSeconds;
    co_await NextFrame();
    // The card may have been closed or replaced during the wait. Without this test an old
    // countdown would close the new cover as watched.
    if (!card || card != cover_) co_return;
  }
  Uncover(true);
}

void ShellOverlay::ShowMessage(const std::string& text) {
  Cover(DialogBox::Create(text, [this] { Dismiss(); }).GetObject());
}

void ShellOverlay::AskToQuit(Action quit) {
  const auto confirm = [this, quit] {
    Dismiss();
    quit();
  };
  Cover(DialogBox::Create(ShellText("quit"), confirm, [this] { Dismiss(); }).GetObject());
}

void ShellOverlay::Cover(Object& cover) {
  // Must come before the time scale is saved: under an earlier cover the scale is 0, and the game
  // would stay frozen after closing.
  Dismiss();
  cover.SetParent(&GetObject(), /*keepWorldPose=*/false);
  cover_ = cover;
  gameTimeScale_ = Clock::TimeScale();
  Clock::SetTimeScale(0);
}

void ShellOverlay::Uncover(bool watched) {
  // Closing twice is harmless: with nothing shown, neither the clock nor a callback is touched.
  if (!cover_) return;
  std::exchange(cover_, nullptr)->Destroy();
  Clock::SetTimeScale(gameTimeScale_);
  // Both members are emptied before the callback runs, so it can show another card, and it is
  // called once at most.
  if (const auto onClosed = std::exchange(onClosed_, nullptr)) onClosed(watched);
}

void ShellOverlay::OnPause(bool paused) {
  CallBridge::PostMessage(kHostObjectName, paused ? "ApplicationDidEnterBackground" : "ApplicationWillEnterForeground");
}

}  // namespace nayvo
