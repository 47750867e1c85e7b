#include "framework/resource_manager.h"

#include "engine/core/log.h"
#include "framework/effects/resources_pool.h"
#include "framework/effects/widget.h"

namespace nayvo {

std::shared_ptr<Template> ResourceManager::LoadResources(const std::string& name) {
  const std::string path = "UI/Prefab/" + name;
  std::shared_ptr<Template> found = Resources::Load<Template>(path);
  if (!found) Log::Error("can't find the asset [{}]", path);
  return found;
}

Object& ResourceManager::PlayEffect(const std::string& path, Vec3 position, Vec3 scale, float duration, bool isRecovery,
                                    Object* parent) {
  Object& instance = ResourcesPool::Ins().Get(path);
  if (parent) instance.SetParent(parent);
  instance.SetPosition(position);
  instance.SetLocalScale(scale);
  auto& lifetime = instance.GetOrAdd<Widget::Effect>();
  lifetime.duration = duration;
  lifetime.isRecovery = isRecovery;
  lifetime.SetEnabled(duration > 0);
  instance.SetActive(true);
  return instance;
}

}  // namespace nayvo
