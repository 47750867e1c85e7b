/*
 * Turns a template's nodes into live objects in separate passes. Build makes the objects and
 * attaches their components, BuildAndLoad then reads the components' fields, and only afterwards
 * do the callers run the creation steps through RefreshComponents. A failed load therefore
 * destroys the new tree before any of its callers' refreshes.
 */
#include "engine/scene/template.h"

#include "engine/scene/fields.h"

namespace nayvo {

// A component whose fields are still to be read. Reading waits until the whole tree stands, so
// objects later in the tree exist by then.
struct Template::Pending {
  Component* component;
  const Part* part;
};

Object& Template::Build(const Node& node, Object* parent, std::vector<Pending>& pending) const {
  Object& object = Object::Create(node.name, parent);
  object.template_ = weak_from_this().lock();
  // A plain pointer into the template's own tree, which the shared pointer in template_ keeps
  // alive for Copy.
  object.templateNode_ = &node;
  object.tag = node.tag;
  object.layer = node.layer;
  object.local_ = node.local;
  object.active_ = node.active;
  object.UpdateActiveFlags();
  for (const Part& part : node.components)
    pending.push_back({&object.Attach(Registry<Component>::Make(part.type)), &part});
  for (const Node& child : node.children) Build(child, &object, pending);
  return object;
}

Object& Template::BuildAndLoad(const Node& node, Object* parent) const {
  std::vector<Pending> pending;
  Object& object = Build(node, parent, pending);
  object.source_ = fileName;
  for (const auto& [component, part] : pending) {
    try {
      const Fields fields(*part->fields, &component->GetObject());
      fields.Read("enabled", component->enabled_);
      component->Load(fields);
      fields.RejectUnread();
    } catch (const std::exception& error) {
      // Composed before DestroyNow takes the object out of the tree, since the message includes
      // its path.
      const Error named("{}: {} of \"{}\": {}", fileName, part->type, component->GetObject().Path(), error.what());
      object.DestroyNow();
      throw named;
    }
  }
  return object;
}

Object& Template::Instantiate(Object* parent) const {
  Object& object = BuildAndLoad(root, parent);
  object.RefreshComponents();
  return object;
}

Object& Template::Copy(const Object& original, Object* parent) {
  if (!original.template_) throw Error("cannot copy \"{}\", which no template describes", original.Path());
  Object& object = original.template_->BuildAndLoad(*static_cast<const Node*>(original.templateNode_), parent);
  object.RefreshComponents();
  return object;
}

void Template::InstantiateAsScene() const {
  Object& holder = BuildAndLoad(root, nullptr);
  // A copy, because SetParent takes each object out of the holder's children.
  const std::vector<Object*> roots = holder.Children();
  for (Object* object : roots) {
    object->source_ = fileName;
    // Without keeping the world pose, so the pose of the file's root has no effect on the scene.
    object->SetParent(nullptr, false);
  }
  // The holder goes before any creation step runs, so those steps find the objects as roots
  // already.
  holder.DestroyNow();
  for (Object* object : roots) object->RefreshComponents();
}

Object& Instantiate(std::string_view path, Object* parent) {
  return Resources::Require<Template>(path)->Instantiate(parent);
}

}  // namespace nayvo
