#pragma once

#include "engine/scene/component.h"

namespace nayvo {

/// Base of the one app object. It lives for the whole run, carries the sound mixer, and is the address of the
/// shell's messages. A second one destroys itself.
class VkApplication : public Component {
 public:
  enum class MoreGameEvent { Show, Close, Selected };

  /// Null until the first host is created.
  static VkApplication* AppInstance() { return instance_; }

  Signal<> onApplicationDidEnterBackground;
  Signal<> onApplicationWillEnterForeground;
  Signal<MoreGameEvent> onMoreGameEventCallback;
  double RealTimeAtFrameStartSinceStartup = 0;

  /// Whether this frame has already used up its share of time.
  bool Busy() const;

  // The shell calls these three by name.
  void Native_Callback(const std::string& message);
  virtual void ApplicationDidEnterBackground() { onApplicationDidEnterBackground.Emit(); }
  virtual void ApplicationWillEnterForeground() { onApplicationWillEnterForeground.Emit(); }

  virtual void OnMoreGameEvent(MoreGameEvent event) { onMoreGameEventCallback.Emit(event); }

 protected:
  virtual void SuperOnAwake();
  virtual void SuperOnStart() { OnApplicationStart(); }
  virtual void OnApplicationStart() {}

 private:
  void OnCreated() final;
  void OnFirstFrame() override { SuperOnStart(); }
  void OnFrame() final;

  static inline Handle<VkApplication> instance_;
};

}  // namespace nayvo
