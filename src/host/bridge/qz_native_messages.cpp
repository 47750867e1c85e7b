/*
 * Takes the messages that the shell sends by itself and turns them into signals, callbacks, volume
 * changes or calls on scene objects. `Native_Callback` splits a message and tries the routes in
 * order: a broadcast, an action known to `HandleActionCallback`, a full-screen ad, and last the
 * delegate stored with the latest request. The ad messages carry no key, so they rely on the one
 * that `ShowRewardedVideo` stored.
 */
#include "engine/app/frame_loop.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/scene.h"
#include "host/bridge/qz_native.h"
#include "host/sound/vk_sound_2d.h"
#include "host/vk_application.h"

namespace nayvo {
namespace {

/// The shell sends it, and it means nothing to the game.
constexpr int kIgnoredAction = 74;

void Silence() { AudioListener::SetVolume(0); }

// A player who has muted the sound must not get it back when an ad closes.
void RestoreVolume() {
  if (!VkSound2D::Mute()) AudioListener::SetVolume(1);
}

/// Takes a copy, because the callback may put another in its place.
template <class Callback, class... Arguments>
void Call(Callback callback, const Arguments&... arguments) {
  if (callback) callback(arguments...);
}

void TellHost(VkApplication::MoreGameEvent event) {
  if (VkApplication* host = VkApplication::AppInstance()) host->OnMoreGameEvent(event);
}

std::optional<int> ReadNumber(const std::string& text) {
  const std::optional<int> number = ParseInt(text);
  if (!number) Log::Error("A native message holds \"{}\" in place of a number", text);
  return number;
}

}  // namespace

void QzNative::Native_Callback(const std::string& param) {
  const std::vector<std::string> fields = Split(param, ACTION_MESSAGE_SEPARATOR);
  // The fields are tag, value and action. A value that itself contains the separator makes more
  // than three, and the message is dropped.
  if (fields.size() != 3) return;
  const std::optional<int> tag = ReadNumber(fields[0]);
  const std::string& value = fields[1];
  const std::optional<int> action = ReadNumber(fields[2]);
  if (!tag || !action) return;

  if (action == NativeAction::BroadcastMessage) {
    const size_t comma = value.find(',');
    // Only the first comma separates, so "OnPaid,3,gold" calls `OnPaid` with "3,gold". Without a
    // comma nothing is called.
    if (comma != std::string::npos) Broadcast(value.substr(0, comma), value.substr(comma + 1));
  } else if (!HandleActionCallback(*tag, value, *action)) {
    Call(last_callback_delegate, *tag, value);
  }
}

void QzNative::Broadcast(const std::string& funcName, const std::string& param) {
  // The receivers are collected before the first call, because a called method may change the
  // scene while it is being walked. The handle and the active state are tested at each object's
  // turn, so an object removed or switched off by an earlier receiver is skipped.
  std::vector<Handle<Object>> objects;
  for (Object* root : Scene::Roots()) {
    for (Object* object : root->Descendants()) objects.emplace_back(object);
  }
  for (const Handle<Object>& object : objects) {
    if (object && object->IsActiveInHierarchy()) object->SendMessage(funcName, param);
  }
}

// True means that the message is used up and the stored delegate does not see it.
bool QzNative::HandleActionCallback(int tag, const std::string& value, int action) {
  switch (action) {
    case NativeAction::BackKey: FrameLoop::RequestQuit(); break;
    case NativeAction::MoreGameShow: TellHost(VkApplication::MoreGameEvent::Show); break;
    case NativeAction::MoreGameClose: TellHost(VkApplication::MoreGameEvent::Close); break;
    case NativeAction::MoreGameSelected: TellHost(VkApplication::MoreGameEvent::Selected); break;
    case kIgnoredAction: break;
    case NativeAction::SilenceAudio: Silence(); break;
    case NativeAction::ResumeAudio: RestoreVolume(); break;
    case NativeAction::ShowGDPRDialog: Call(OnShowGDPRDialog); break;
    case NativeAction::FeedListShow: Call(OnFeedListShow); break;
    case NativeAction::FeedListHide: Call(OnFeedListHide); break;
    case NativeAction::BannerShow: Call(OnBannerShow); break;
    case NativeAction::BannerHide: Call(OnBannerHide); break;
    case NativeAction::RealNameAuthenticationSuccess: OnRealNameAuthenticationSuceess.Emit(); break;
    case NativeAction::RealNameAuthenticationUIClose: OnRealNameAuthenticationUIClose.Emit(); break;
    case NativeAction::AdsClick:
      // A value that is not a number is logged and no signal is sent, yet the message still counts
      // as handled.
      if (const std::optional<int> kind = ReadNumber(value)) OnAdsClick.Emit(*kind);
      break;
    default: return HandleFullScreenAd(tag, action);
  }
  return true;
}

bool QzNative::HandleFullScreenAd(int tag, int action) {
  // A listener may ask for the next video, which changes the member.
  const std::string key = s_lastRewardedVideoKey;
  switch (action) {
    case NativeAction::RewardedVideoReward:
      // The key is marked first, so the reward callback already finds the item unlocked. The tag
      // is passed on as the `rewarded` number.
      SetRewardItemUnlocked(key, true);
      Call(OnRewardedVideoReward, key, tag);
      return true;
    case NativeAction::RewardedVideoStart:
      Silence();
      OnRewardedVideoStart.Emit(key, tag);
      return true;
    case NativeAction::RewardedVideoClose:
      RestoreVolume();
      OnRewardedVideoClose.Emit(key, tag);
      return true;
    case NativeAction::InterstitialStart:
      Silence();
      OnInterstitialStart.Emit();
      return true;
    case NativeAction::InterstitialClose:
      RestoreVolume();
      OnInterstitialClose.Emit();
      return true;
    case NativeAction::InterstitialFail:
      // A failure restores the volume as well, since no close message may follow to do it.
      RestoreVolume();
      Call(OnInterstitialFail);
      return true;
    default: return false;
  }
}

}  // namespace nayvo
