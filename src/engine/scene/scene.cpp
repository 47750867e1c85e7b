/*
 * Holds the scene's objects in one static state and drives their components through the frame. A
 * component waits in a list until RunFirstFrames enters it in the four step lists, which Run then
 * walks. Destruction has two stages: DestroyNow runs removal steps, expires handles and unlinks,
 * while EndFrame carries out the postponed requests and then frees the memory.
 */
#include "engine/scene/scene.h"

#include <algorithm>
#include <array>

namespace nayvo {
namespace {

struct State {
  std::vector<std::unique_ptr<Object>> objects;
  std::vector<Object*> roots;
  /// Created components in order of creation: those that await their first frame, and those in each step.
  std::vector<Component*> waiting;
  // One list for each Component::Step, indexed by the step's value.
  std::array<std::vector<Component*>, 4> steps;
  // Handles rather than pointers, so that EndFrame can pass over whatever has been destroyed in
  // the meantime.
  std::vector<Handle<Object>> doomedObjects;
  std::vector<Handle<Component>> doomedComponents;
  /// What is destroyed stays in memory until the frame ends, because its code may still be running.
  std::vector<std::unique_ptr<Component>> removedComponents;
  bool anyDestroyed = false;
};

/// Never freed: at exit, other statics that components rely on may already be gone.
State& state = *new State;

}  // namespace

std::vector<Object*>& Scene::MutableRoots() { return state.roots; }

std::vector<Object*> Scene::ActiveObjects() {
  std::vector<Object*> active;
  for (Object* root : state.roots) {
    for (Object* object : root->Descendants()) {
      if (object->IsActiveInHierarchy()) active.push_back(object);
    }
  }
  return active;
}

// An object whose whole name equals the argument wins, even if the name has a slash in it.
// Otherwise "A/B/C" asks each active object named "A" for "B/C", and goes on to the next "A" when
// that child is missing or hidden.
Object* Scene::Find(std::string_view name) {
  const size_t slash = name.find('/');
  for (Object* object : ActiveObjects()) {
    if (object->name == name) return object;
    if (slash == name.npos || object->name != name.substr(0, slash)) continue;
    if (Object* child = object->Find(name.substr(slash + 1)); child && child->IsActiveInHierarchy()) return child;
  }
  return nullptr;
}

Object* Scene::FindWithTag(std::string_view tag) {
  for (Object* object : ActiveObjects()) {
    if (object->tag == tag) return object;
  }
  return nullptr;
}

void Scene::KeepAcrossLoads(Object& object) {
  // Climbs to the root, because Unload looks at the flag on roots alone.
  if (object.parent_) return KeepAcrossLoads(*object.parent_);
  object.kept_ = true;
}

void Scene::Unload() {
  // Walks a copy, since DestroyNow changes the list of roots. A root that another's removal step
  // has destroyed is still in memory, and its dying_ flag makes the second call return at once.
  for (Object* root : std::vector(state.roots)) {
    if (!root->kept_) DestroyNow(*root);
  }
}

void Scene::Clear() {
  // A removal step may make a singleton's object again, so this takes more than one round.
  constexpr int kMostRounds = 4;
  for (int round = 0; round < kMostRounds; ++round) {
    for (Object* root : std::vector(state.roots)) DestroyNow(*root);
  }
  EndFrame();
}

Object& Scene::Adopt(std::unique_ptr<Object> object) { return *state.objects.emplace_back(std::move(object)); }

void Scene::Enlist(Component& component) { state.waiting.push_back(&component); }

void Scene::RunFirstFrames() {
  // The size is read anew on each pass: a first-frame callback may create components, which join
  // the end of this list and have their turn in the same call.
  for (size_t i = 0; i < state.waiting.size(); ++i) {
    Component& component = *state.waiting[i];
    // The order of the two tests matters. A component that is not running must not be marked as
    // begun, so that it stays in the list and is tried again on a later call.
    if (!component.running_ || std::exchange(component.begun_, true)) continue;
    for (auto& step : state.steps) step.push_back(&component);
    Guarded([&] { component.OnFirstFrame(); });
  }
  std::erase_if(state.waiting, [](const Component* component) { return component->begun_; });
}

void Scene::Run(Component::Step step, void (Component::*callback)()) {
  static_assert(std::tuple_size_v<decltype(state.steps)> == Component::kStepCount);
  std::vector<Component*>& components = state.steps[step];
  for (size_t i = 0; i < components.size(); ++i) {
    if (components[i]->running_) Guarded([&] { (components[i]->*callback)(); });
  }
  // Drops the components flagged as idle in this step, so that later calls need not visit them.
  // One that is merely not running keeps its place.
  std::erase_if(components, [step](const Component* component) { return component->idle_[step]; });
}

void Scene::RunFixedStep() { Run(Component::kFixedStep, &Component::OnFixedStep); }
void Scene::RunFrame() { Run(Component::kFrame, &Component::OnFrame); }
void Scene::RunAnimation() { Run(Component::kAnimate, &Component::OnAnimate); }
void Scene::RunLateFrame() { Run(Component::kLateFrame, &Component::OnLateFrame); }

void Scene::Notify(const std::function<void(Component&)>& tell) {
  // The list of objects is a snapshot, so an object made by a callback is not told, and one
  // destroyed by a callback stays in memory until the frame ends.
  for (Object* object : ActiveObjects()) {
    for (size_t i = 0; i < object->components_.size(); ++i) {
      if (object->components_[i]->running_) Guarded([&] { tell(*object->components_[i]); });
    }
  }
}

void Scene::NotifyPause(bool paused) {
  Notify([paused](Component& component) { component.OnPause(paused); });
}

void Scene::NotifyFocus(bool focused) {
  Notify([focused](Component& component) { component.OnFocus(focused); });
}

void Scene::NotifyQuit() {
  Notify([](Component& component) { component.OnQuit(); });
}

void Scene::DestroyLater(Object& object) { state.doomedObjects.emplace_back(object); }
void Scene::DestroyLater(Component& component) { state.doomedComponents.emplace_back(component); }

void Scene::DestroyNow(Object& object) {
  // Set before any removal step runs, so that a step which destroys the same object again returns
  // here instead of starting over.
  if (std::exchange(object.dying_, true)) return;
  for (size_t i = 0; i < object.components_.size(); ++i) object.components_[i]->Remove();
  for (Object* child : std::vector(object.children_)) DestroyNow(*child);
  // Whatever a removal step put under this object goes with it.
  for (Object* below : object.Descendants()) {
    for (const auto& component : below->components_) {
      component->Remove();
      component->Expire();
    }
    below->dying_ = true;
    below->activeInHierarchy_ = false;
    below->Expire();
  }
  // Unlinks the object only. The scene's list still owns it until FreeDestroyed.
  std::erase(object.Siblings(), &object);
  state.anyDestroyed = true;
}

void Scene::DestroyNow(Component& component) {
  component.Remove();
  component.Expire();
  auto& components = component.object_->components_;
  const auto found = std::find_if(components.begin(), components.end(), [&](auto& c) { return c.get() == &component; });
  // Ownership moves out before the slot is erased; erasing it first would delete the component on
  // the spot.
  state.removedComponents.push_back(std::move(*found));
  components.erase(found);
  state.anyDestroyed = true;
}

void Scene::EndFrame() {
  // Removal steps may ask for more destruction, hence the outer loop. Each list is swapped for an
  // empty one before its walk, so new requests never lengthen the list being walked.
  while (!state.doomedComponents.empty() || !state.doomedObjects.empty()) {
    for (const Handle<Component>& component : std::exchange(state.doomedComponents, {})) {
      if (component) DestroyNow(*component);
    }
    for (const Handle<Object>& object : std::exchange(state.doomedObjects, {})) {
      if (object) DestroyNow(*object);
    }
  }
  Routines::Sweep();
  if (std::exchange(state.anyDestroyed, false)) FreeDestroyed();
}

void Scene::FreeDestroyed() {
  const auto isGone = [](const auto& pointer) { return !pointer->IsAlive(); };
  // The lists of plain pointers are filtered first, while the components they point to can still
  // be asked whether they are alive. Freeing the owners first would leave those pointers dangling.
  std::erase_if(state.waiting, isGone);
  for (auto& step : state.steps) std::erase_if(step, isGone);
  state.removedComponents.clear();
  std::erase_if(state.objects, isGone);
}

}  // namespace nayvo
