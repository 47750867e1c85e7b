#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace nayvo {

/// A hidden switch: it flips each time the screen's corners and edges are pressed in a set order.
class RuntimeDebug : public Component {
 public:
  /// Clockwise round the screen.
  enum class CommandPosEnum { LeftTop, Top, RightTop, Right, RightBottom, Bottom, LeftBottom, Left };

  /// The positions with these numbers.
  static std::vector<CommandPosEnum> Sequence(const std::vector<int>& numbers);

  /// Makes a watcher that lasts for the whole run.
  static RuntimeDebug& CreateRuntimeCommand(const std::string& name, std::vector<CommandPosEnum> sequence,
                                            std::function<void(bool)> callback);

  /// How near a press must be, as a share of the screen's width.
  float areaRatio = 0.2f;
  std::vector<CommandPosEnum> CommandPositions;
  Signal<bool> OnEnableStateChanged;
  bool IsSomethingEnabled = false;

  /// Adds to the earlier callbacks.
  void SetOnEnableStateChangedCallback(std::function<void(bool)> callback);

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  bool IsPointerAt(CommandPosEnum position) const;

  int areaInPixel = 0;
  size_t currentInx = 0;
};

}  // namespace nayvo
