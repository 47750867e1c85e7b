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

  /// Shows the effect at `path` for `duration` seconds, and then parks it for reuse (`isRecovery`) or destroys it.
  /// With no duration it stays until its user ends it. Throws for an unknown path.
  static Object& PlayEffect(const std::string& path, Vec3 position, Vec3 scale, float duration, bool isRecovery,
                            Object* parent = nullptr);
};

}  // namespace nayvo
