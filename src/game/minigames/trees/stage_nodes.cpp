// The nodes that any game's tree can use: acting, sound, effects, the camera and tracking.

#include "engine/dialogue/action_task.h"
#include "engine/dialogue/tree_controller.h"
#include "engine/scene/fields.h"
#include "framework/camera/camera_controller.h"
#include "framework/common.h"
#include "framework/role/role_ani.h"
#include "game/minigames/trees/one_shot_effect.h"
#include "services/tracking/dq.h"

namespace nayvo {
namespace {

// Sets an animator trigger on the role that the task acts on. Of the tasks here only this one uses
// Agent(), and only this one passes its fields to ActionTask::Load.
class RoleAnimatorTrigger : public ActionTask {
  void Load(const Fields& fields) override {
    ActionTask::Load(fields);
    fields.Read("parameter", parameter);
  }

  void Execute() override {
    const std::string trigger = Variables().Resolve(parameter);
    // An empty result sets no trigger, but the task still ends below, so the tree is not held up.
    if (!trigger.empty()) Agent().Require<RoleAni>().SetTrigger(trigger);
    EndAction();
  }

  std::string parameter;
};

/// Plays a row of the sound table.
class SoundTask : public ActionTask {
  void Load(const Fields& fields) override { fields.Read("key", key); }

  void Execute() override {
    Common::PlaySoundEffect(key);
    // Ends in the same call that starts the sound, so the tree does not wait for the sound to
    // finish.
    EndAction();
  }

  std::string key;
};

/// Ends when the camera has arrived.
class TruthDareCameraTween : public ActionTask {
  void Load(const Fields& fields) override {
    fields.Read("position", position);
    fields.Read("angle", angle);
    fields.Read("fov", fov);
    fields.Read("time", time);
  }

  // Ending() hands the end of the task to the tween. An EndAction here as well would let the tree
  // go on before the camera has arrived.
  void Execute() override { CameraController::TweenCamera(CameraPoint{position, angle, fov, time}, Ending()); }

  Vec3 position{0};
  Vec3 angle{0};
  float fov = 60;
  float time = 1;
};

// Plays an effect below the tree's own object and ends at once. The particles play on beside the
// next nodes and are removed by PlayOneShot's timer.
class TruthDareEffect : public ActionTask {
  void Load(const Fields& fields) override {
    fields.Read("effectName", effectName);
    fields.Read("position", position);
    fields.Read("rotation", rotation);
  }

  void Execute() override {
    Object& effect = PlayOneShot(effectName, Tree().GetObject());
    effect.SetPosition(position);
    effect.SetEuler(rotation);
    EndAction();
  }

  std::string effectName;
  Vec3 position{0};
  Vec3 rotation{0};
};

/// Reports that a level's opening or closing scene begins or ends.
class DqAnimationNode : public TreeNode {
  void Load(const Fields& fields) override {
    fields.Read("v1", v1, {"play", "end"});
    size_t type = 0;
    fields.Read("v2", type, {"LevelStart", "LevelEnd", "Appolit_1", "Appolit_2"});
    using enum Dq::AnimationType;
    // The name is read as an index, so this array must keep the order of the names above:
    // "LevelEnd" is index 1 and picks LevelEnd. A new name needs an entry at the same place in
    // both.
    v2 = std::array{LevelStart, LevelEnd, Appolit_1, Appolit_2}[type];
  }

  void Execute() override {
    Dq::SendAnimation(v1, v2);
    Continue();
  }

  Dq::AniAction v1 = Dq::AniAction::play;
  Dq::AnimationType v2 = Dq::AnimationType::LevelStart;
};

NAYVO_TREE_NODE(RoleAnimatorTrigger);
NAYVO_TREE_NODE(SoundTask);
NAYVO_TREE_NODE(TruthDareCameraTween);
NAYVO_TREE_NODE(TruthDareEffect);
NAYVO_TREE_NODE(DqAnimationNode);

}  // namespace
}  // namespace nayvo
