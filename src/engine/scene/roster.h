#pragma once

#include <vector>

namespace nayvo {

/// The running components of one class, oldest first. They join when enabled and leave when disabled.
template <class T>
class Roster {
 public:
  static const std::vector<T*>& All() { return members_; }
  static void Join(T* member) { members_.push_back(member); }
  static void Leave(T* member) { std::erase(members_, member); }

 private:
  static inline std::vector<T*> members_;
};

}  // namespace nayvo
