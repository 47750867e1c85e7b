#pragma once

#include <deque>
#include <map>

#include "engine/scene/object.h"

namespace nayvo {

/// Keeps spent effects hidden for the next request of the same path. It ends with its scene.
class ResourcesPool : public Component {
 public:
  /// The pool of the current scene, made on first use.
  static ResourcesPool& Ins();

  /// The oldest parked instance, still hidden, or else a new one named after its path. Throws for an unknown path.
  Object& Get(const std::string& name);
  /// Hides an instance and parks it under its name.
  void Recovery(Object& instance);

 private:
  std::map<std::string, std::deque<Handle<Object>>> res;
};

}  // namespace nayvo
