#pragma once

#include "engine/scene/component.h"

namespace nayvo {

/// Waits for one thing, across scene loads, then calls back and destroys its own object.
class CoroutineExecutor : public Component {
 public:
  Action DoneCallback;

  /// An operation that is over already calls back at once.
  static void Create(Wait operation, Action callback);
  static void Create(Routine routine, Action callback);

  void Do(Wait operation, Action callback);
  void Do(Routine routine, Action callback);

 private:
  void OnCreated() override;
  Routine RunToEnd(Routine routine);
};

}  // namespace nayvo
