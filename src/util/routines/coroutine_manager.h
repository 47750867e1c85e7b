/*
 * One shared entrance for starting routines and queuing actions from anywhere. It keeps no work
 * itself: calls are handed to a single runner component, which starts the routines and works off
 * the queues frame by frame. The runner is made together with the manager and is destroyed by
 * `Dispose`, so work has to be handed over before that.
 */
#pragma once

#include "engine/scene/scene.h"
#include "util/routines/coroutine_runner.h"
#include "util/singleton.h"

namespace nayvo {

/// Runs actions and routines on a runner that outlives every scene.
class CoroutineManager : public Singleton<CoroutineManager> {
 public:
  using ActionList = CoroutineRunner::ActionList;

  CoroutineManager() : m_Hoster(Object::Create("CoroutineRunner").Add<CoroutineRunner>()) {
    Scene::KeepAcrossLoads(m_Hoster->GetObject());
  }

  void DoAction(Routine routine) { m_Hoster->Start(std::move(routine)); }
  void DoAction(ActionList actionList) { DoAction(CoroutineRunner::ActionOneByOne(std::move(actionList))); }
  void DoActionWithDelay(ActionList actionList, float delay) {
    DoAction(CoroutineRunner::ActionOneByOneWithDelay(std::move(actionList), delay));
  }

  void QueueAction(const std::string& taskName, Action action) {
    m_Hoster->AddActionToQueue(taskName, std::move(action));
  }
  // Goes to the queue that is emptied within one frame, where a named queue gives up one action a
  // frame.
  void ImmediateAction(Action action) { m_Hoster->AddActionToImmediate(std::move(action)); }
  void ClearQueue(const std::string& taskName) { m_Hoster->ClearQueue(taskName); }

  /// Drops all that is queued or running.
  void Dispose() override {
    // The handle is tested because the runner may already be gone.
    if (m_Hoster) m_Hoster->Destroy();
  }

 private:
  Handle<CoroutineRunner> m_Hoster;
};

}  // namespace nayvo
