#pragma once

#include "engine/scene/component.h"

namespace nayvo {

/// The object that lives for the whole run. It ticks the frame timers, counts the time spent in each hub screen, and
/// owns the scene loads and delayed calls that must outlast a scene.
class Persistence : public Component {
 public:
  /// The values of `viewType`.
  enum ViewType { kConsentView, kHomeView, kSkinView, kFurnitureView, kLevelView };

  static inline Handle<Persistence> Ins;
  static inline int viewType = kConsentView;
  static inline float homeTime = 0;
  static inline float skinTime = 0;
  static inline float furnitureTime = 0;

  /// Loads the scene of that index and then runs the action; only runs it, at once, when that scene is active.
  static void LoadScene(int scene, Action action = {});
  /// In scaled time, and never in the same frame.
  static void DelayInvoke(float time, Action call);

 private:
  void OnCreated() override;
  void OnFrame() override;
};

}  // namespace nayvo
