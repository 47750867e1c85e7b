#pragma once

#include <string>

#include "engine/core/signal.h"

namespace nayvo {

class LiteSM;

/// One state of a `LiteSM`.
class LiteState {
 public:
  /// The name that stands for no state.
  static constexpr const char* kNone = "None";

  virtual ~LiteState() = default;

  std::string Name = kNone;
  /// The state that was current when this one was entered.
  std::string LastState = kNone;
  /// Seconds and updates since it was entered.
  float TickTime = 0;
  int LoopTimes = 0;
  LiteSM* Performer = nullptr;

  Signal<LiteState&> OnEnter;
  Signal<LiteState&> OnUpdate;
  Signal<LiteState&> OnExit;

  virtual void OnNotifyUpdate() {
    ++LoopTimes;
    OnUpdate.Emit(*this);
  }
  virtual void OnNotifyEnter() {
    LoopTimes = 0;
    OnEnter.Emit(*this);
  }
  virtual void OnNotifyExit() { OnExit.Emit(*this); }
};

}  // namespace nayvo
