/*
 * Keeps the tree of objects: creating, moving, hiding and finding them, and passing messages to
 * their components. The scene takes ownership of each new object, while the lists of children hold
 * plain pointers. A change of the active state goes through the subtree twice, first to set the
 * flags and then to run callbacks, so a callback finds the flags below the changed object already
 * up to date.
 */
#include "engine/scene/object.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/scene/scene.h"

namespace nayvo {

Object& Object::Create(std::string name, Object* parent) {
  if (parent && !parent->IsAlive()) throw Error("cannot make \"{}\" under a destroyed object", name);
  Object& object = Scene::Adopt(std::unique_ptr<Object>(new Object));
  object.name = std::move(name);
  // The parent must be set before Siblings is called, since it decides which list that returns.
  object.parent_ = parent;
  object.Siblings().push_back(&object);
  object.UpdateActiveFlags();
  return object;
}

void Object::Destroy() { Scene::DestroyLater(*this); }
void Object::DestroyNow() { Scene::DestroyNow(*this); }

void Object::SetActive(bool active) {
  if (active == active_) return;
  active_ = active;
  UpdateActiveFlags();
  RefreshComponents();
}

void Object::UpdateActiveFlags() {
  // Needs the parent's flag to be right already, which is why the walk goes from the top down.
  activeInHierarchy_ = active_ && (!parent_ || parent_->activeInHierarchy_);
  for (Object* child : children_) child->UpdateActiveFlags();
}

void Object::RefreshComponents() {
  // Callbacks may change both lists.
  for (Object* child : std::vector(children_)) child->RefreshComponents();
  // Runs after the children's components. Counting by index also reaches components that a
  // callback attaches meanwhile.
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->Refresh();
}

// An object without a parent is listed among the scene's roots, so callers need not treat roots
// apart.
std::vector<Object*>& Object::Siblings() const { return parent_ ? parent_->children_ : Scene::MutableRoots(); }

void Object::SetParent(Object* parent, bool keepWorldPose) {
  if (!IsAlive() || (parent && !parent->IsAlive())) throw Error("cannot move \"{}\": it or its parent is gone", name);
  // Starts at the new parent itself, so putting an object directly under itself is caught as well
  // as under a descendant.
  for (const Object* above = parent; above; above = above->parent_) {
    if (above == this) throw Error("cannot put {} under itself", Describe());
  }
  // Taken before the move, because the same local values give another world pose under the new
  // parent.
  const Transform world{Position(), Rotation(), WorldScale()};
  // Has to come before the new parent is set, or Siblings would return the new list and the old
  // one would keep this object.
  std::erase(Siblings(), this);
  parent_ = parent;
  Siblings().push_back(this);
  MarkMoved();
  if (keepWorldPose) {
    SetPosition(world.position);
    SetRotation(world.rotation);
    const Vec3 outer = parent ? parent->WorldScale() : Vec3(1);
    // A world scale of 2 under a parent scaled by 4 becomes a local 0.5. If an outer axis is 0 no
    // local scale can restore it, so the local scale stays as it was.
    if (outer.x * outer.y * outer.z != 0) SetLocalScale(world.scale / outer);
  }
  const bool wasActive = activeInHierarchy_;
  UpdateActiveFlags();
  if (activeInHierarchy_ != wasActive) RefreshComponents();
}

int Object::SiblingIndex() const {
  const auto& siblings = Siblings();
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
  auto& siblings = Siblings();
  if (std::erase(siblings, this) == 0) return;
  // The index counts without this object: moving A to 1 in A, B, C gives B, A, C. One past the end
  // means last, and so does a negative one, which turns into a huge unsigned number.
  siblings.insert(siblings.begin() + std::min(static_cast<size_t>(index), siblings.size()), this);
}

Object* Object::Find(std::string_view path) const {
  if (path.empty()) return const_cast<Object*>(this);
  const bool fromRoots = path.starts_with('/');
  path.remove_prefix(fromRoots);
  const size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  const std::string_view rest = slash == path.npos ? "" : path.substr(slash + 1);
  if (first == "..") return parent_ ? parent_->Find(rest) : nullptr;
  for (const Object* child : fromRoots ? Scene::Roots() : children_) {
    if (child->name != first) continue;
    // Siblings may share a name. If the rest of the path fails under one, the search goes on to
    // the next, so "A/B" finds the A that has a B.
    if (Object* found = child->Find(rest)) return found;
  }
  return nullptr;
}

Object& Object::Child(std::string_view path) const {
  Object* child = Find(path);
  if (!child) throw Error("{} has no child \"{}\"", Describe(), path);
  return *child;
}

Object& Object::Child(int index) const {
  if (index < 0 || index >= ChildCount()) throw Error("{} has no child number {}", Describe(), index);
  return *children_[index];
}

std::vector<Object*> Object::Descendants() {
  std::vector<Object*> all;
  for (std::vector<Object*> open{this}; !open.empty();) {
    Object* next = all.emplace_back(open.back());
    open.pop_back();
    // Children go on the stack in reverse so that the first one comes off first. A root with
    // children A and B, where A has a child C, gives root, A, C, B.
    open.insert(open.end(), next->children_.rbegin(), next->children_.rend());
  }
  return all;
}

std::string Object::Path() const { return parent_ ? parent_->Path() + "/" + name : name; }

std::string Object::Describe() const {
  // Names the nearest object, from this one upwards, that has a source.
  const Object* root = this;
  while (root && root->source_.empty()) root = root->parent_;
  return root ? fmt::format("\"{}\" (from {})", Path(), root->source_) : fmt::format("\"{}\"", Path());
}

void Object::ThrowMissing(const std::type_info& type) const { throw Error("{} has no {}", Describe(), TypeName(type)); }

Component& Object::Attach(std::unique_ptr<Component> component) {
  if (!IsAlive()) throw Error("cannot add a component to the destroyed \"{}\"", name);
  // Attaching runs no callbacks; the component is created by a later Refresh.
  component->object_ = this;
  return *components_.emplace_back(std::move(component));
}

bool Object::SendMessage(std::string_view method, const std::string& argument) {
  bool heard = false;
  for (size_t i = 0; i < components_.size(); ++i) {
    if (components_[i]->removed_) continue;
    // Works on a copy because the method called may expose others and so move the list.
    for (const Component::Method& exposed : std::vector(components_[i]->methods_)) {
      if (exposed.name != method) continue;
      // Set before the call, so a method that throws still counts as having heard the message.
      heard = true;
      Guarded([&] { exposed.call(argument); });
    }
  }
  return heard;
}

}  // namespace nayvo
