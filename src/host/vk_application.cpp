/*
 * Sets up the app's single host object and times its frames. On creation the object takes its
 * fixed name and exposes the handlers that the shell calls, then SuperOnAwake claims the slot or
 * destroys a latecomer. OnFrame stamps the clock at the start of each frame, and Busy measures how
 * much time has gone since that stamp.
 */
#include "host/vk_application.h"

#include "engine/app/frame_loop.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "host/bridge/qz_native.h"
#include "host/sound/vk_sound_2d.h"

namespace nayvo {
namespace {

constexpr int kFrameRate = 60;
// In seconds, just under the 16.7 ms that a frame lasts at 60 per second.
constexpr double kFrameBudget = 0.016;

}  // namespace

NAYVO_COMPONENT(VkApplication);

bool VkApplication::Busy() const { return Clock::RealTime() - RealTimeAtFrameStartSinceStartup > kFrameBudget; }

void VkApplication::Native_Callback(const std::string& message) { QzNative::Instance().Native_Callback(message); }

void VkApplication::SuperOnAwake() {
  if (instance_) {
    Log::Error("Only one VkApplication may exist; this object will be destroyed");
    return GetObject().Destroy();
  }
  FrameLoop::targetFrameRate = kFrameRate;
  instance_ = this;
  GetObject().Add<VkSound2D>();
  Scene::KeepAcrossLoads(GetObject());
}

void VkApplication::OnCreated() {
  GetObject().name = kHostObjectName;
  Expose("Native_Callback", [this](const std::string& message) { Native_Callback(message); });
  Expose("ApplicationDidEnterBackground", [this] { ApplicationDidEnterBackground(); });
  Expose("ApplicationWillEnterForeground", [this] { ApplicationWillEnterForeground(); });
  SuperOnAwake();
}

void VkApplication::OnFrame() { RealTimeAtFrameStartSinceStartup = Clock::RealTime(); }

}  // namespace nayvo
