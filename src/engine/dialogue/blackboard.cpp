/*
 * Looks up a dialogue tree's named objects and texts, with an Error for a missing one.
 */
#include "engine/dialogue/blackboard.h"

namespace nayvo {

Object& Blackboard::ObjectNamed(const std::string& name) const {
  const auto found = objects_.find(name);
  if (found == objects_.end() || !found->second) throw Error("the blackboard has no object \"{}\"", name);
  return *found->second;
}

std::string Blackboard::Resolve(const std::string& text) const {
  if (!text.starts_with('$')) return text;
  const auto found = texts_.find(text.substr(1));
  if (found == texts_.end()) throw Error("the blackboard has no text \"{}\"", text.substr(1));
  // Returned as it stands: a value that itself starts with "$" is not resolved again.
  return found->second;
}

}  // namespace nayvo
