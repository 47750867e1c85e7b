#include "util/routines/coroutine_executor.h"

#include "engine/scene/scene.h"

namespace nayvo {
namespace {

Routine WaitFor(Wait operation) {
  if (operation.isOver && !operation.isOver()) co_await operation;
}

}  // namespace

void CoroutineExecutor::Create(Wait operation, Action callback) {
  Create(WaitFor(std::move(operation)), std::move(callback));
}

void CoroutineExecutor::Create(Routine routine, Action callback) {
  Object::Create("CoroutineExecutor").Add<CoroutineExecutor>().Do(std::move(routine), std::move(callback));
}

void CoroutineExecutor::Do(Wait operation, Action callback) { Do(WaitFor(std::move(operation)), std::move(callback)); }

void CoroutineExecutor::Do(Routine routine, Action callback) {
  DoneCallback = std::move(callback);
  Start(RunToEnd(std::move(routine)));
}

// Not left to the first frame: what it waits for is often a scene load, which comes before that.
void CoroutineExecutor::OnCreated() { Scene::KeepAcrossLoads(GetObject()); }

Routine CoroutineExecutor::RunToEnd(Routine routine) {
  co_await routine;
  GetObject().Destroy();
  if (DoneCallback) DoneCallback();
}

}  // namespace nayvo
