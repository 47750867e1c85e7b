/*
 * Swaps scenes by name. Load fetches the template, unloads the roots that are not kept and builds
 * the new scene at once, while LoadAsync only queues a request for Step to carry out. NameOf and
 * ActiveIndex translate between names and positions in the index.
 */
#include "engine/scene/scene_loader.h"

#include <malloc.h>

#include <algorithm>

#include "engine/scene/fields.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"

namespace nayvo {
namespace {

struct SceneIndex {
  static constexpr std::array kExtensions{".json"};
  static std::shared_ptr<SceneIndex> FromFile(const ResourceFile& file) {
    return std::make_shared<SceneIndex>(JsonDocument(file).Root().As<std::vector<std::string>>());
  }

  std::vector<std::string> names;
};

struct Request {
  std::string name;
  Owner owner;
  Action done;
};

std::string activeName;
std::vector<Request> requests;

/// Unloading a scene frees much, which the C library keeps in its heaps unless told to give it back.
void ReturnFreedMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

const std::vector<std::string>& Names() { return Resources::Require<SceneIndex>("Scenes/index")->names; }
std::shared_ptr<Template> SceneNamed(const std::string& name) { return Resources::Require<Template>("Scenes/" + name); }

}  // namespace

void SceneLoader::Load(const std::string& name) {
  // Holding this pointer keeps the template alive through ForgetIdle.
  const std::shared_ptr<Template> scene = SceneNamed(name);
  Scene::Unload();
  Resources::ForgetIdle();
  // Set before any object is made, so that creation steps already see the new name.
  activeName = name;
  scene->InstantiateAsScene();
  ReturnFreedMemory();
}

void SceneLoader::LoadAsync(const std::string& name, Owner owner, Action done) {
  // The result is dropped. The call makes a missing scene throw to the caller now rather than
  // later in Step.
  SceneNamed(name);
  requests.push_back({name, std::move(owner), std::move(done)});
}

const std::string& SceneLoader::ActiveName() { return activeName; }

int SceneLoader::ActiveIndex() {
  const auto found = std::find(Names().begin(), Names().end(), activeName);
  return found == Names().end() ? -1 : static_cast<int>(found - Names().begin());
}

std::string SceneLoader::NameOf(int index) {
  if (index < 0 || index >= static_cast<int>(Names().size())) throw Error("there is no scene number {}", index);
  return Names()[index];
}

void SceneLoader::Step() {
  // The queue is emptied first, so a load requested during this loop waits for the next Step.
  for (const Request& request : std::exchange(requests, {})) {
    Guarded([&] {
      Load(request.name);
      // The owner is checked after the load, which may itself have made it stale.
      if (request.done && !request.owner.IsStale()) request.done();
    });
  }
}

}  // namespace nayvo
