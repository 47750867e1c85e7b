#include "framework/resource_manager.h"

#include "engine/core/log.h"

namespace nayvo {

std::shared_ptr<Template> ResourceManager::LoadResources(const std::string& name) {
  const std::string path = "UI/Prefab/" + name;
  std::shared_ptr<Template> found = Resources::Load<Template>(path);
  if (!found) Log::Error("can't find the asset [{}]", path);
  return found;
}

}  // namespace nayvo
