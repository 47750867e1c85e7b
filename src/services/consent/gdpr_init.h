#pragma once

#include "engine/scene/component.h"

namespace nayvo {

/// Decides at start-up between the consent scene and the game, asking the shell when nothing is stored.
/// A shell that does not answer twice does not keep the player waiting.
class GdprInit : public Component {
 public:
  /// The decision has been made, rather than given up on.
  static inline bool GDPRChecked = false;
  /// The probe, while it exists.
  static inline Handle<GdprInit> Inst;

  static void Create();

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void Probe();

  bool IsUpdate = true;
  /// Unscaled seconds since the last probe.
  float time = 0;
  int FirstFaildNum = 0;
};

}  // namespace nayvo
