/*
 * Works off named queues of actions and supplies routines that space actions out in time. Queues
 * are filled by name and drained by the frame callback, in the order in which their names were
 * first used.
 */
#include "util/routines/coroutine_runner.h"

#include <algorithm>

#include "engine/io/http.h"

namespace nayvo {

void CoroutineRunner::Queue::RunFirst() {
  if (actions.empty()) return;
  // Taken out before it runs, so an action may add to its own queue or clear it.
  const Action action = std::move(actions.front());
  actions.pop_front();
  if (action) action();
}

CoroutineRunner::Queue* CoroutineRunner::Find(const std::string& taskName) {
  const auto found = std::ranges::find(mQueuedActions, taskName, &Queue::name);
  return found == mQueuedActions.end() ? nullptr : &*found;
}

void CoroutineRunner::AddActionToQueue(const std::string& taskName, Action action) {
  if (!Find(taskName)) mQueuedActions.push_back({taskName, {}});
  Find(taskName)->actions.push_back(std::move(action));
}

void CoroutineRunner::ClearQueue(const std::string& taskName) {
  if (Queue* queue = taskName.empty() ? nullptr : Find(taskName)) queue->actions.clear();
}

void CoroutineRunner::OnFrame() {
  // Runs until the queue is empty, including what its actions add meanwhile; one that kept adding
  // itself would hold up the frame.
  for (Queue* immediate = Find(IMMEDIATE_TASK); immediate && !immediate->actions.empty();) immediate->RunFirst();
  // The count is fixed beforehand, so a queue created by one of these actions waits for the next
  // frame.
  for (size_t i = 0, count = mQueuedActions.size(); i < count; ++i) mQueuedActions[i].RunFirst();
}

Routine CoroutineRunner::ActionOneByOneWithDelay(ActionList actions, float delayTime) {
  // The size is read anew each round, so actions added on the way are run too.
  for (size_t i = 0; i < actions->size(); ++i) {
    const Action action = (*actions)[i];  // A copy, since it may add to the list.
    action();
    co_await Seconds(delayTime);
  }
}

Routine CoroutineRunner::ActionAfterDelay(Action action, float delayTime) {
  co_await Seconds(delayTime);
  action();
}

Routine CoroutineRunner::DelayBetweenActions(Action a, float delayTime, Action b) {
  a();
  co_await ActionAfterDelay(b, delayTime);
}

Routine CoroutineRunner::InfiniteDoOneAction(Predicate action, float interval) {
  do {
    // The wait comes first, and the action's answer decides whether there is another round.
    co_await Seconds(interval);
  } while (action());
}

Routine CoroutineRunner::WWWLoader(std::string path, std::function<void(const HttpResponse&)> onSucceed) {
  HttpResponse response;
  co_await Http::Fetch({.url = path}, response);
  onSucceed(response);
}

}  // namespace nayvo
