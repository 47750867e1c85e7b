/*
 * Gathers the includes, states and transitions of a controller through chained calls, and writes
 * nothing until Save. Save then bakes and stores a clip for each state, and finally the controller
 * that refers to those clips by path.
 */
#include "bake/animation/repertoire.h"

#include "bake/animation/clip_baking.h"
#include "bake/kit/export.h"
#include "bake/kit/json.h"

namespace nayvo::bake {
namespace {

// Shared by Include and Save, so that an included name leads to the path under which that
// controller is saved.
const std::string kControllers = "Controllers/";

}  // namespace

Repertoire& Repertoire::Include(const std::string& other) {
  includes_.push_back(kControllers + other);
  return *this;
}

Repertoire& Repertoire::Add(const std::string& state, const Motion& motion, const std::string& next, float fade) {
  // The motion is kept by value, so a temporary will do. The figure is held by reference and must
  // live until Save.
  states_.push_back({state, motion, next, fade});
  return *this;
}

Repertoire& Repertoire::StartIn(const std::string& state) {
  start_ = state;
  return *this;
}

Repertoire& Repertoire::FadeBy(const std::string& ease) {
  fadeEase_ = ease;
  return *this;
}

Repertoire& Repertoire::On(const std::string& trigger, const std::string& state,
                           const std::map<std::string, bool>& flags) {
  transitions_.push_back({trigger, state, flags});
  return *this;
}

void Repertoire::Save(Output& out) const {
  Json controller = Json::object();
  if (!includes_.empty()) controller["include"] = includes_;
  if (!start_.empty()) controller["default"] = start_;
  for (const State& state : states_) {
    const std::string clip = "Clips/" + name_ + "/" + state.name;
    SaveClip(out, clip, BakeClip(figure_, state.motion, state.name));
    // Entries are keyed by name, so adding a state twice leaves the later entry. `entry` refers
    // into the controller, which is how the optional fields below end up there.
    Json& entry = controller["states"][state.name] = {{"clip", clip}, {"fade", state.fade}};
    if (!fadeEase_.empty()) entry["fadeEase"] = fadeEase_;
    if (!state.next.empty()) entry["next"] = state.next;
  }
  for (const Transition& transition : transitions_) {
    Json entry = {{"trigger", transition.trigger}, {"to", transition.state}};
    if (!transition.flags.empty()) entry["flags"] = transition.flags;
    controller["transitions"].push_back(entry);
  }
  SaveJson(out, kControllers + name_, controller);
}

}  // namespace nayvo::bake
