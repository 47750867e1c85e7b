/*
 * Spreads loading over frames: a coroutine waits for the next frame before each item, then draws,
 * parses or binds it. Templates to draw are made under a temporary stage and rendered into a tiny
 * texture.
 */
#include "engine/render/preloader.h"

#include "engine/app/window.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/template.h"

namespace nayvo {
namespace {

void DrawOutOfSight(const std::string& path) {
  constexpr int kSize = 16;
  Object& stage = Object::Create("Preloading");
  // Made even without a window, so the template and what it needs are still read.
  const Bounds bounds = VisibleBounds(Instantiate(path, &stage));
  auto& camera = Object::Create("Camera", &stage).Add<Camera>();
  camera.GetObject().SetPosition(bounds.Center() + Vec3(1, 1, -1) * glm::length(bounds.Size()));
  camera.GetObject().LookAt(bounds.Center());
  const RenderTexture target(kSize, kSize);
  // A software rasteriser compiles each shader once for multisampled drawing and once for the backdrop.
  for (const uint32_t softLayers : {0u, ~0u}) {
    camera.softLayers = softLayers;
    if (Window::IsOpen()) Renderer::Draw(camera, target);
  }
  // Destroyed at once, before the loading screen's next frame could show it.
  stage.DestroyNow();
}

}  // namespace

NAYVO_COMPONENT(Preloader);

void Preloader::Load(const Fields& fields) {
  fields.Read("drawn", drawn_);
  fields.Read("parsed", parsed_);
  fields.Read("textures", textures_);
}

Routine Preloader::Run() {
  for (const std::string& path : drawn_) {
    co_await NextFrame();
    DrawOutOfSight(path);
  }
  for (const std::string& path : parsed_) {
    co_await NextFrame();
    Resources::Require<Template>(path);
  }
  for (const std::string& path : textures_) {
    co_await NextFrame();
    const auto texture = Resources::Require<Texture>(path);
    if (Window::IsOpen()) texture->Bind(0);
  }
}

}  // namespace nayvo
