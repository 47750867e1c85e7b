#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/http_request.h"
#include "engine/scene/component.h"

namespace nayvo {

/// Named queues that each release one action a frame, and routines for common ways of doing things later.
class CoroutineRunner : public Component {
 public:
  /// Shared, so that actions added while it is being run are run too.
  using ActionList = std::shared_ptr<std::vector<Action>>;
  using Predicate = std::function<bool()>;

  /// This queue is emptied whole every frame, before the others move.
  static constexpr const char* IMMEDIATE_TASK = "immediate";

  void AddActionToQueue(const std::string& taskName, Action action);
  void AddActionToImmediate(Action action) { AddActionToQueue(IMMEDIATE_TASK, std::move(action)); }
  /// The queue keeps its place in the order.
  void ClearQueue(const std::string& taskName);

  // Routines for the caller to start. Times are scaled seconds.

  /// The first action at once, and each further one a frame, or `delayTime`, later.
  static Routine ActionOneByOne(ActionList actions) { return ActionOneByOneWithDelay(std::move(actions), 0); }
  static Routine ActionOneByOneWithDelay(ActionList actions, float delayTime);
  static Routine ActionAfterDelay(Action action, float delayTime);
  template <class T>
  static Routine ActionAfterDelay(std::type_identity_t<std::function<void(T)>> action, float delayTime, T para) {
    return ActionAfterDelay([action, para] { action(para); }, delayTime);
  }
  static Routine DelayBetweenActions(Action a, float delayTime, Action b);
  /// These wait first, and end when the action answers false.
  static Routine InfiniteDoOneAction(Predicate action, float interval);
  static Routine EveryFrameDoOneAction(Predicate action) { return InfiniteDoOneAction(std::move(action), 0); }
  /// Calls back however the request ends.
  static Routine WWWLoader(std::string path, std::function<void(const HttpResponse&)> onSucceed);

 private:
  struct Queue {
    std::string name;
    std::deque<Action> actions;

    void RunFirst();
  };

  void OnFrame() override;
  Queue* Find(const std::string& taskName);

  /// In the order they were made. A deque, because an action may add a queue while its own is being run.
  std::deque<Queue> mQueuedActions;
};

}  // namespace nayvo
