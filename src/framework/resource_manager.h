#pragma once

#include <memory>
#include <string>

#include "engine/scene/template.h"

namespace nayvo {

/// Loads packaged templates for the framework.
class ResourceManager {
 public:
  /// The template "UI/Prefab/" + name. A missing one is logged and answers null.
  static std::shared_ptr<Template> LoadResources(const std::string& name);
};

}  // namespace nayvo
