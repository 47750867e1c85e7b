/*
 * Lends objects out and takes them back, using the object's name as the key both ways.
 */
#include "framework/effects/resources_pool.h"

#include "engine/scene/template.h"

namespace nayvo {

ResourcesPool& ResourcesPool::Ins() {
  static Handle<ResourcesPool> pool;
  if (!pool) pool = Object::Create("ResourcesPool").Add<ResourcesPool>();
  return *pool;
}

Object& ResourcesPool::Get(const std::string& name) {
  for (auto& parked = res[name]; !parked.empty();) {
    Object* oldest = parked.front();
    parked.pop_front();
    // A parked object may have been destroyed meanwhile; its empty handle is dropped and the next
    // one tried.
    if (oldest) return *oldest;
  }
  Object& made = Instantiate(name);
  // Recovery files by this name, so renaming an instance would park it under another key.
  made.name = name;
  return made;
}

void ResourcesPool::Recovery(Object& instance) {
  instance.SetActive(false);
  instance.SetParent(&GetObject());
  res[instance.name].emplace_back(instance);
}

}  // namespace nayvo
