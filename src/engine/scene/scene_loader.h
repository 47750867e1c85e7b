#pragma once

#include <string>

#include "engine/core/signal.h"

namespace nayvo {

/// Swaps the scene's objects for those of the template "Scenes/" + name. Objects kept across loads stay.
/// The resource "Scenes/index", a list of names, numbers the scenes. A missing scene throws before anything goes.
class SceneLoader {
 public:
  /// At once, so the caller's own object may be gone when it returns.
  static void Load(const std::string& name);
  static void Load(int index) { Load(NameOf(index)); }

  /// At the start of the next frame, and then calls back.
  static void LoadAsync(const std::string& name, Owner owner = {}, Action done = {});
  static void LoadAsync(int index, Owner owner = {}, Action done = {}) { LoadAsync(NameOf(index), owner, done); }

  static const std::string& ActiveName();
  /// -1 for a scene that the index does not list.
  static int ActiveIndex();

  /// Carries out the pending loads. The frame loop calls it.
  static void Step();

 private:
  static std::string NameOf(int index);
};

}  // namespace nayvo
