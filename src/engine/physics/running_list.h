#pragma once

#include <vector>

namespace nayvo {

/// The running components of one class, which enter and leave it themselves.
template <class T>
std::vector<T*>& RunningList() {
  // Never destroyed, because the scene may outlast it as the program ends.
  static auto* const running = new std::vector<T*>;
  return *running;
}

}  // namespace nayvo
