/*
 * Builds the states and transitions of a controller from a JSON file and answers lookups on them.
 * FromFile reads the file's own entries first and then folds in the controllers it includes, so
 * that on a clash the file itself wins over what it includes. Clips are not loaded along with it:
 * a State holds only a path until Clip is first called, and Duration goes through Clip too.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>

#include "engine/scene/fields.h"

namespace nayvo {

void AnimatorController::State::Load(const Fields& fields) {
  if (fields.IsText()) return fields.Into(clipPath);
  fields.Read("clip", clipPath);
  fields.Read("speed", speed);
  fields.Read("fade", fade);
  fields.Read("fadeEase", fadeEase);
  fields.Read("loops", loops);
  fields.Read("next", next);
}

const std::shared_ptr<const AnimationClip>& AnimatorController::State::Clip() const {
  // With no path this stays null, so callers must check the result before they use it.
  if (!loaded && !clipPath.empty()) loaded = Resources::Require<AnimationClip>(clipPath);
  return loaded;
}

// Falls back to 1 for a missing clip or one without length, so the result is above zero and can be
// divided by.
float AnimatorController::State::Duration() const { return Clip() && Clip()->duration > 0 ? Clip()->duration : 1; }

void AnimatorController::Transition::Load(const Fields& fields) {
  fields.Read("trigger", trigger);
  fields.Read("from", from);
  fields.Read("to", to);
  fields.Read("after", after);
  if (const auto wanted = fields.Member("flags")) {
    for (const std::string& flag : wanted->Keys()) {
      const Fields value = wanted->Member(flag).value();
      // A number is kept as an int; otherwise true becomes 1 and false 0.
      flags[flag] = value.IsNumber() ? value.As<int>() : value.As<bool>();
    }
  }
}

std::shared_ptr<AnimatorController> AnimatorController::FromFile(const ResourceFile& file) {
  const JsonDocument document(file);
  const Fields fields = document.Root();
  auto controller = std::make_shared<AnimatorController>();
  controller->fileName = file.Name();
  fields.Read("default", controller->defaultState);
  fields.Read("transitions", controller->transitions);
  if (const auto states = fields.Member("states")) {
    // State::Load does not read a name, so it is set here from the key.
    for (const std::string& name : states->Keys()) controller->states[name] = states->Get(name, State{.name = name});
  }
  for (const auto& base : fields.Get<std::vector<std::shared_ptr<AnimatorController>>>("include")) {
    if (controller->defaultState.empty()) controller->defaultState = base->defaultState;
    // A map's insert skips keys that are already there, so a state of this file, or of an earlier
    // include, hides a later one of the same name. Transitions have no such key: they are all
    // kept, this file's own first.
    controller->states.insert(base->states.begin(), base->states.end());
    controller->transitions.insert(controller->transitions.end(), base->transitions.begin(), base->transitions.end());
  }
  fields.RejectUnread();
  return controller;
}

const AnimatorController::State& AnimatorController::StateNamed(std::string_view name) const {
  const auto found = states.find(name);
  if (found == states.end()) throw Error("{} has no state \"{}\"", fileName, name);
  return found->second;
}

bool AnimatorController::HasTransitionFor(std::string_view trigger) const {
  return std::any_of(transitions.begin(), transitions.end(), [&](const Transition& t) { return t.trigger == trigger; });
}

}  // namespace nayvo
