#include "engine/render/renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/app/input.h"
#include "engine/app/window.h"
#include "engine/core/parallel.h"
#include "engine/render/backdrop.h"
#include "engine/render/light.h"
#include "engine/render/shadow_map.h"
#include "engine/render/still_layer.h"
#include "engine/render/surface_pass.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw/ui_painter.h"

namespace nayvo {
namespace {

constexpr float kTolerance = 1.5f;
constexpr float kLowTolerance = 3;
constexpr float kBlurredTolerance = 3;

struct State {
  std::optional<Quality> quality;
  std::unique_ptr<RenderTexture> screen;
  /// The screen's scene before its edges are smoothed.
  std::unique_ptr<RenderTexture> sharp;
  Backdrop backdrop;
  /// For the camera that fills the screen, when it is neither multisampled nor shadowed: the picture keeps one depth a
  /// pixel, which along the rim of a still thing would hide what moves behind it. One for each quality, which lights
  /// it apart.
  std::array<StillLayer, 3> still;
};

/// Never freed: the GL context goes first.
State& state = *new State;

bool IsIn(uint32_t mask, const Component& component) { return mask >> component.GetObject().layer & 1; }

std::vector<DrawItem> Collect(uint32_t mask, View view, float tolerance) {
  view.tolerance = tolerance;

  std::vector<Drawable*> drawables;
  std::vector<Drawable::Chore> chores;
  for (Drawable* drawable : Roster<Drawable>::All()) {
    if (!IsIn(mask, *drawable)) continue;
    drawables.push_back(drawable);
    Guarded([&] { drawable->Prepare(chores); });
  }
  Guarded([&] { ParallelFor(chores.size(), [&](size_t i) { chores[i](); }); });
  chores.clear();
  for (Drawable* drawable : drawables) Guarded([&] { drawable->PrepareFor(view, chores); });
  Guarded([&] { ParallelFor(chores.size(), [&](size_t i) { chores[i](); }); });
  std::vector<DrawItem> items;
  for (Drawable* drawable : drawables) Guarded([&] { drawable->Submit(view, items); });
  return items;
}

const Light& LightFor(const Camera& camera) {
  static const Light kDaylight;
  const Light* newest = &kDaylight;
  for (const Light* light : Roster<Light>::All()) {
    if (IsIn(camera.cullingMask, *light)) newest = light;
  }
  return *newest;
}

/// Draws a camera's items, with the shadow map and backdrop already made, in the way that suits the quality.
void DrawItems(const Camera& camera, const std::vector<DrawItem>& items, const View& view, const Lighting& lighting,
               const RenderTexture* backdrop, const RenderTexture& target) {
  const bool fresh = camera.clear == Camera::Clear::Color;
  const bool onScreen = &target == state.screen.get();
  const bool antialiased = fresh && !items.empty() && Renderer::GetQuality() != Quality::Low;
  // A software rasteriser would fill every sample, so there the edges are smoothed afterwards instead.
  const bool smoothed = antialiased && onScreen && Window::IsSoftwareRasteriser();
  const bool multisampled = antialiased && !smoothed;
  const RenderTexture& canvas = smoothed ? RenderTexture::Sized(state.sharp, target.Width(), target.Height()) : target;
  // A moving shadow would fall on what keeps still.
  if (fresh && onScreen && !multisampled && !lighting.shadows) {
    state.still.at(static_cast<size_t>(Renderer::GetQuality()))
        .Draw(items, view, lighting, camera.background, backdrop, canvas);
  } else {
    multisampled ? canvas.BeginMultisampled() : canvas.BeginDrawing();
    fresh && !backdrop ? ClearTo(camera.background) : glClear(GL_DEPTH_BUFFER_BIT);
    DrawSurfaces(items, view, lighting, backdrop);
    if (multisampled) canvas.Resolve();
  }
  if (!smoothed) return;
  target.BeginDrawing();
  FillSmoothed(canvas);
}

void DrawScene(const Camera& camera, const View& view, const RenderTexture& target) {
  const bool fresh = camera.clear == Camera::Clear::Color;
  const uint32_t softMask = fresh && camera.softness > 0 ? camera.cullingMask & camera.softLayers : 0;
  const float tolerance = Renderer::GetQuality() == Quality::Low ? kLowTolerance : kTolerance;
  const Light& light = LightFor(camera);
  const bool shadowed = Renderer::GetQuality() == Quality::High && light.shadowRadius > 0;
  View seen = view;
  seen.casterError = shadowed ? CasterError(light.shadowRadius) : 0;
  const std::vector<DrawItem> items = Collect(camera.cullingMask & ~softMask, seen, tolerance);
  if (!fresh && items.empty()) return target.BeginDrawing();

  Lighting lighting{glm::normalize(light.direction), light.color};
  const RenderTexture* backdrop =
      softMask ? &state.backdrop.Draw(camera, Collect(softMask, view, kBlurredTolerance), view, lighting) : nullptr;
  lighting.glossyByPixel = Renderer::GetQuality() != Quality::Low;
  if (shadowed) {
    DrawShadowMap(items, light.GetObject().Position(), light.shadowRadius, lighting);
  }

  DrawItems(camera, items, view, lighting, backdrop, target);
}

}  // namespace

Quality Renderer::GetQuality() {
  return state.quality.value_or(Window::IsSoftwareRasteriser() ? Quality::Medium : Quality::High);
}

void Renderer::SetQuality(Quality quality) { state.quality = quality; }

void Renderer::Draw(const Camera& camera, const RenderTexture& target) {
  Window::EnsureContext();
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  const View view = camera.ViewFor(target.Width(), target.Height());
  DrawScene(camera, view, target);
  for (const GLenum feature : {GL_DEPTH_TEST, GL_BLEND, GL_CULL_FACE}) glDisable(feature);
}

const RenderTexture& Renderer::DrawFrame() {
  Window::EnsureContext();
  std::vector<Camera*> cameras = Roster<Camera>::All();
  std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
    return std::pair(!a->target, a->depth) < std::pair(!b->target, b->depth);
  });
  const RenderTexture& screen = RenderTexture::Sized(state.screen, Screen::width, Screen::height);
  const auto clearsScreen = [](const Camera* camera) {
    return !camera->target && camera->clear == Camera::Clear::Color;
  };
  // Whatever is drawn to the screen before the last camera that clears it would never be seen.
  const auto lastClear = std::find_if(cameras.rbegin(), cameras.rend(), clearsScreen);
  bool seen = lastClear == cameras.rend();
  if (seen) {
    screen.BeginDrawing();
    ClearTo(Camera().background);
  }
  for (const Camera* camera : cameras) {
    seen = seen || camera == *lastClear;
    if (camera->target || seen) Draw(*camera, camera->target ? *camera->target : screen);
  }
  screen.BeginDrawing();
  PaintUi(Canvas::DrawAll());
  return screen;
}

}  // namespace nayvo
