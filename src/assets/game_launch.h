#pragma once

#include <string>

#include "engine/scene/component.h"

namespace nayvo {

/// For the launch scene of a build whose scenes live in bundles: it waits for the bundle manager, preloads what the
/// manifest asks for, and opens the first scene. When any of that fails it reports a counted error and stays.
class GameLaunch : public Component {
 public:
  std::string firstSceneName;
  /// The preloads' share of the progress. The first scene's bundles have the rest.
  float preloadRatio = 0.6f;
  std::function<void(float)> OnUpdateProgress;

 private:
  void Load(const Fields& fields) override;
  void OnFirstFrame() override { Start(Launch()); }
  Routine Launch();
  Routine Preload();
  void Report(float progress) const;

  size_t preloaded_ = 0;
  std::string failure_;
};

}  // namespace nayvo
