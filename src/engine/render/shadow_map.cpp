/*
 * Draws the depth of the shadow casters, as seen along the light, into a square texture that
 * surfaces compare against. DrawShadowMap fills in the lighting first, since its matrix decides
 * which casters fall in the map. It then splits them by stillness, redraws the still picture if
 * its bytes have changed, copies that over the live one and adds the moving casters on top.
 */
#include "engine/render/shadow_map.h"

#include <GLES3/gl3.h>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/shader.h"
#include "engine/render/stillness.h"

namespace nayvo {
namespace {

constexpr int kShadowSize = 512;

struct DepthPicture {
  GLuint frame = 0;
  GLuint texture = 0;
};

/// Binds the texture in the shadow unit, where the live map is then left.
DepthPicture MakeDepthPicture() {
  DepthPicture picture;
  glGenTextures(1, &picture.texture);
  glActiveTexture(GL_TEXTURE0 + kShadowUnit);
  glBindTexture(GL_TEXTURE_2D, picture.texture);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, kShadowSize, kShadowSize);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  // Sampling then returns the outcome of a depth comparison instead of the stored depth.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenFramebuffers(1, &picture.frame);
  glBindFramebuffer(GL_FRAMEBUFFER, picture.frame);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, picture.texture, 0);
  return picture;
}

struct State {
  // Members are made in the order they are declared, so `live` comes last and is the one left
  // bound in the shadow unit.
  State() : still(MakeDepthPicture()), live(MakeDepthPicture()) {}

  DepthPicture still;
  /// What the surfaces read.
  DepthPicture live;
  Stillness stillness;
  /// The bytes of all that the still picture was drawn from.
  std::string drawnFrom;
};

void BeginDrawing(const DepthPicture& picture) {
  glBindFramebuffer(GL_FRAMEBUFFER, picture.frame);
  glViewport(0, 0, kShadowSize, kShadowSize);
}

void DrawCasters(const std::vector<DrawItem>& casters, const Mat4& shadowMatrix) {
  glEnable(GL_DEPTH_TEST);
  const Shader& shader = Shader::Get("Depth");
  shader.Use();
  shader.Set("uViewProjection", shadowMatrix);
  for (const DrawItem& caster : casters) DrawTriangles(caster, caster.caster.value_or(caster.section), shader);
}

}  // namespace

// The width of one texel in the world: a radius of 8 spans 16 units over 512 texels, which gives
// 0.03125.
float CasterError(float radius) { return 2 * radius / kShadowSize; }

void DrawShadowMap(const std::vector<DrawItem>& items, Vec3 center, float radius, Lighting& lighting) {
  // Made with the GL context, and never freed: that goes first.
  static State& state = *new State;
  // The conjugate undoes the rotation, and so turns world directions into the light's own frame.
  const Quat back = glm::conjugate(LookRotation(-lighting.toLight));
  lighting.shadows = true;
  lighting.shadowBias = 2 * CasterError(radius);
  // The depth range reaches two radii either way, so a caster outside the ball but towards the
  // light can still throw its shadow in.
  lighting.shadowMatrix = glm::orthoLH_NO(-radius, radius, -radius, radius, -2 * radius, 2 * radius) *
                          Transform{back * -center, back}.Matrix();

  std::vector<DrawItem> casters;
  for (const DrawItem& item : items) {
    const bool casts = item.material->castsShadow && item.material->blend == Material::Blend::Opaque;
    if (casts && IsVisible(item.bounds, lighting.shadowMatrix)) casters.push_back(item);
  }
  std::vector<DrawItem> still, moving;
  std::string bytes;
  // With the matrix in the bytes, a change of light direction, centre or radius redraws the
  // picture even if no caster moved. It also makes them differ from the empty string of the first
  // call.
  AppendBytes(bytes, lighting.shadowMatrix);
  state.stillness.Split(casters, [](const DrawItem& item) { return !item.changing; }, still, moving, bytes);
  if (bytes != state.drawnFrom) {
    BeginDrawing(state.still);
    glClear(GL_DEPTH_BUFFER_BIT);
    DrawCasters(still, lighting.shadowMatrix);
    state.drawnFrom = std::move(bytes);
  }
  // The copy replaces the whole live map, so that needs no clear of its own. A depth blit needs
  // equal formats and GL_NEAREST.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, state.still.frame);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, state.live.frame);
  glBlitFramebuffer(0, 0, kShadowSize, kShadowSize, 0, 0, kShadowSize, kShadowSize, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
  BeginDrawing(state.live);
  DrawCasters(moving, lighting.shadowMatrix);
}

}  // namespace nayvo
