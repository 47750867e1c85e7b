#pragma once

#include <map>
#include <string>

#include "engine/scene/object.h"

namespace nayvo {

/// The named objects and texts that a dialogue tree works on.
class Blackboard {
 public:
  void SetObject(const std::string& name, Handle<Object> object) { objects_[name] = std::move(object); }
  void SetText(const std::string& name, std::string text) { texts_[name] = std::move(text); }

  /// Throws an Error that names a variable which is not set, or whose object is gone.
  Object& ObjectNamed(const std::string& name) const;
  /// The text itself, or for "$name" that variable's.
  std::string Resolve(const std::string& text) const;

 private:
  std::map<std::string, Handle<Object>> objects_;
  std::map<std::string, std::string> texts_;
};

}  // namespace nayvo
