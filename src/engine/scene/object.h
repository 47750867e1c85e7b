#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace nayvo {

class Template;

/// A named place in the scene's tree, with components. The scene owns it: keep a Handle, never a pointer.
class Object final : public Tracked {
 public:
  std::string name;
  std::string tag;
  /// From 0 to 31. Cameras and rays choose by masks of layers.
  int layer = 0;

  /// An empty object, at the parent's origin or at the scene's root.
  static Object& Create(std::string name, Object* parent = nullptr);
  /// Destroys it and all below it at the end of the frame.
  void Destroy();
  void DestroyNow();

  bool IsActive() const { return active_; }
  bool IsActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // The tree

  Object* Parent() const { return parent_; }
  /// Becomes the last child, or a root when `parent` is null.
  void SetParent(Object* parent, bool keepWorldPose = true);
  /// Copy the list before a loop that moves or at once destroys children.
  const std::vector<Object*>& Children() const { return children_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  int SiblingIndex() const;
  /// An index past the end, or -1, means last.
  void SetSiblingIndex(int index);
  /// Follows names joined by "/", hidden children too; ".." is the parent, and a "/" in front starts at the
  /// scene's roots. Null when there is none.
  Object* Find(std::string_view path) const;
  /// As Find, but throws an Error that names the child and the template.
  Object& Child(std::string_view path) const;
  Object& Child(int index) const;
  /// This object and all below it, parents first.
  std::vector<Object*> Descendants();
  /// The names from the root down, for messages.
  std::string Path() const;

  // The pose

  const Transform& Local() const { return local_; }
  Vec3 LocalPosition() const { return local_.position; }
  Quat LocalRotation() const { return local_.rotation; }
  Vec3 LocalEuler() const { return ToEuler(local_.rotation); }
  Vec3 LocalScale() const { return local_.scale; }
  void SetLocal(const Transform& local);
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  void SetLocalScale(Vec3 scale);

  const Mat4& WorldMatrix() const;
  Vec3 Position() const { return WorldMatrix()[3]; }
  Quat Rotation() const;
  Vec3 Euler() const { return ToEuler(Rotation()); }
  Vec3 WorldScale() const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
  void LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }

  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 ToWorld(Vec3 localPoint) const { return TransformPoint(WorldMatrix(), localPoint); }
  Vec3 ToLocal(Vec3 worldPoint) const;

  // Components

  /// On an active object the component's creation step runs inside this call.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    Component& component = Attach(std::make_unique<T>(std::forward<Args>(args)...));
    component.Refresh();
    return static_cast<T&>(component);
  }

  /// The first component that is a T, or null.
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  /// As Get, but throws an Error that names the object and the template.
  template <class T>
  T& Require() const {
    T* found = Get<T>();
    if (!found) ThrowMissing(typeid(T));
    return *found;
  }

  template <class T>
  T& Require(std::string_view childPath) const {
    return Child(childPath).Require<T>();
  }

  template <class T>
  T& GetOrAdd() {
    T* found = Get<T>();
    return found ? *found : Add<T>();
  }

  /// Looks at this object and then below it, depth first, hidden objects too.
  template <class T>
  T* GetInChildren() const {
    T* found = Get<T>();
    for (size_t i = 0; !found && i < children_.size(); ++i) found = children_[i]->GetInChildren<T>();
    return found;
  }

  template <class T>
  std::vector<T*> GetAllInChildren() {
    std::vector<T*> all;
    for (Object* object : Descendants()) {
      if (T* found = object->Get<T>()) all.push_back(found);
    }
    return all;
  }

  /// Looks at this object and then at those above it.
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !parent_ ? found : parent_->GetInParents<T>();
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  /// Calls every method of that name that a component here has exposed. False when there is none.
  bool SendMessage(std::string_view method, const std::string& argument = {});

 private:
  friend class Scene;
  friend class Template;

  Object() = default;
  Component& Attach(std::unique_ptr<Component> component);
  std::vector<Object*>& Siblings() const;
  void MarkMoved();
  void UpdateActiveFlags();
  /// Runs the callbacks that the active state now calls for, children before their parent.
  void RefreshComponents();
  std::string Describe() const;
  [[noreturn]] void ThrowMissing(const std::type_info& type) const;

  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Transform local_;
  mutable Mat4 world_{1};
  mutable bool moved_ = true;
  bool active_ = true;
  bool activeInHierarchy_ = true;
  bool kept_ = false;
  bool dying_ = false;
  /// The template that this object is the root of, if any.
  std::string source_;
  /// The template and its node that this was made from, for Template::Copy.
  std::shared_ptr<const Template> template_;
  const void* templateNode_ = nullptr;
};

}  // namespace nayvo
