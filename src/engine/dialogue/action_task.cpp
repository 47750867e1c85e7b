/*
 * Tree nodes that wait, switch an object on or off, or set an animator trigger. Each does its work
 * in Execute; the two that act on an agent go on at once through EndAction, while the wait passes
 * Ending on as a callback.
 */
#include "engine/dialogue/action_task.h"

#include "engine/animation/animator.h"
#include "engine/dialogue/tree_controller.h"
#include "engine/scene/fields.h"

namespace nayvo {
namespace {

/// Lets scaled time pass.
class WaitTask : public ActionTask {
  void Load(const Fields& fields) override { fields.Read("seconds", seconds_); }
  void Execute() override { Tree().After(seconds_, Ending()); }

  float seconds_ = 1;
};

/// Shows or hides its agent.
class ActivationTask : public ActionTask {
  void Load(const Fields& fields) override {
    ActionTask::Load(fields);
    fields.Read("active", active_);
  }

  void Execute() override {
    Agent().SetActive(active_);
    EndAction();
  }

  bool active_ = true;
};

/// Sets a trigger of its agent's animator.
class TriggerTask : public ActionTask {
  void Load(const Fields& fields) override {
    ActionTask::Load(fields);
    fields.Read("trigger", trigger_);
  }

  void Execute() override {
    // A trigger such as "$mood" is looked up here and not in Load, so a text set after loading
    // counts.
    Agent().Require<Animator>().SetTrigger(Variables().Resolve(trigger_));
    EndAction();
  }

  std::string trigger_;
};

NAYVO_TREE_NODE(WaitTask);
NAYVO_TREE_NODE(ActivationTask);
NAYVO_TREE_NODE(TriggerTask);

}  // namespace

void ActionTask::Load(const Fields& fields) { fields.Read("agent", agent_); }

// Looked up at each call, so objects may be put on the blackboard after loading.
Object& ActionTask::Agent() const { return agent_.empty() ? Tree().GetObject() : Variables().ObjectNamed(agent_); }

}  // namespace nayvo
