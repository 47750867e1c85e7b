/*
 * Draws items as lit and textured surfaces, and fills whole targets with a texture. DrawSurfaces
 * drops what is out of view, picks a program for each item from its features, sorts the queue and
 * passes each entry to Draw, which sets uniforms and GL state and ends in DrawTriangles. The
 * backdrop goes in once, after the opaque things and before the blended ones. GL state carries
 * over from one draw to the next, so each path sets the state it depends on.
 */
#include "engine/render/surface_pass.h"

#include <GLES3/gl3.h>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <ranges>
#include <tuple>

#include "engine/app/window.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader.h"
#include "engine/render/shadow_map.h"

namespace nayvo {
namespace {

/// A software rasteriser transforms on this thread and fills on others, which stay idle until they are handed a batch.
constexpr uint32_t kTrianglesPerFlush = 10000;

void Switch(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }
bool IsBlended(const Material& material) { return material.blend != Material::Blend::Opaque; }

// Each distinct text is a program of its own in the cache of Shader::Get. The fixed order of the
// table gives equal features equal text, and so the same program.
std::string DefinesOf(const DrawItem& item, const Lighting& lighting) {
  const Material& material = *item.material;
  const bool lit = material.shader != "Unlit";
  const bool byPixel = material.twoSided || (item.glossy && lighting.glossyByPixel);
  const bool textured = material.textures.contains("_MainTex");
  const std::pair<const char*, bool> features[] = {
      {"PIXEL_LIT", lit && byPixel},
      {"VERTEX_LIT", lit && !byPixel},
      {"SHADOW", lit && lighting.shadows},
      {"SOFT_SHADOW", lit && lighting.shadows && !Window::IsSoftwareRasteriser()},
      {"TWO_SIDED", lit && material.twoSided},
      {"BLENDED", IsBlended(material)},
      {"MAIN_TEX", textured},
      {"OVERLAY", textured && material.overlay},
      {"DISSOLVE", textured && material.textures.contains("_NewTex") && material.GetFloat("_Threshold") > 0},
      {"PAINT", material.textures.contains("_PaintTex")}};
  std::string defines;
  for (const auto& [name, on] : features) {
    if (on) defines.append("#define ").append(name).append("\n");
  }
  return defines;
}

void Draw(const DrawItem& item, const Shader& shader, const View& view, const Lighting& lighting) {
  const Material& material = *item.material;
  shader.Use();
  shader.Set("uViewProjection", view.viewProjection);
  // The inverse transpose keeps normals square to a surface under uneven scale. It needs an
  // invertible matrix, which DrawSurfaces makes sure of.
  shader.Set("uNormalMatrix", glm::transpose(glm::inverse(item.world)));
  // With w at 0 this is a direction, the same for every point as parallel rays need, and with w at
  // 1 it is the eye's position.
  shader.Set("uEye", view.orthographic ? Vec4(view.rotation * -kForward, 0) : Vec4(view.position, 1));
  shader.Set("uToLight", Vec4(lighting.toLight, 0));
  shader.Set("uLightColor", lighting.color);
  shader.Set("uShadowMatrix", lighting.shadowMatrix);
  shader.Set("uShadowBias", lighting.shadowBias);
  shader.SetUnit("uShadowMap", kShadowUnit);
  // A program keeps its uniforms between draws, so without these defaults a material that sets
  // neither would take on the values of the one before.
  shader.Set("_Color", kWhite);
  shader.Set("_MainRect", Vec4(1, 1, 0, 0));
  shader.Set(material, 0);

  Switch(GL_DEPTH_TEST, material.depthTest);
  Switch(GL_BLEND, IsBlended(material));
  // Blended surfaces are tested against depth but do not write it, or a near one could hide
  // another drawn later.
  glDepthMask(!IsBlended(material));
  // The source factor of one takes colours as already multiplied by their alpha, as ClearTo also
  // stores them.
  glBlendFunc(GL_ONE, material.blend == Material::Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
  DrawTriangles(item, item.section, shader);
}

void DrawQuad(const Texture& texture, Vec2 step, const char* defines) {
  for (const GLenum feature : {GL_BLEND, GL_CULL_FACE}) glDisable(feature);
  const Shader& shader = Shader::Get("Copy", defines);
  shader.Use();
  shader.Set("uStep", Vec4(step, 0, 0));
  shader.SetUnit("uDepth", 1);
  texture.Bind(0);
  // No vertex array feeds the quad, so the shader has to place the four corners itself.
  glBindVertexArray(0);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

// Tests depth without writing it, so opaque surfaces already drawn can hide the backdrop but it
// hides nothing drawn after it.
void DrawBehind(const Texture* backdrop) {
  if (!backdrop) return;
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  DrawQuad(*backdrop, Vec2(0), "");
}

}  // namespace

// Each corner gets a bit for each plane it is outside of, and a bit survives only if all eight
// corners share it. A box with corners off the left (1) and off the right (2) gives 1 & 2 = 0 and
// is kept, as it may span the view. The far plane is not tested.
bool IsVisible(const Bounds& bounds, const Mat4& viewProjection) {
  unsigned outsideAll = ~0u;
  for (int i = 0; i < 8; ++i) {
    const Vec4 p = viewProjection * Vec4(bounds.Corner(i), 1);
    outsideAll &= (p.x < -p.w) | (p.x > p.w) << 1 | (p.y < -p.w) << 2 | (p.y > p.w) << 3 | (p.z < -p.w) << 4;
  }
  return !bounds.IsEmpty() && outsideAll == 0;
}

void DrawTriangles(const DrawItem& item, Mesh::Section section, const Shader& shader) {
  // A mirrored object's triangles are wound the other way.
  Switch(GL_CULL_FACE, !item.material->twoSided);
  glFrontFace(glm::determinant(item.world) < 0 ? GL_CCW : GL_CW);
  shader.Set("uWorld", item.world);
  item.buffers->Draw(section);
}

void DrawSurfaces(const std::vector<DrawItem>& items, const View& view, const Lighting& lighting,
                  const Texture* backdrop) {
  const Vec3 forward = view.rotation * kForward;
  struct Queued {
    bool blended;
    int order;
    /// Of opaque things only: a software rasteriser pays for each change of program.
    const Shader* program;
    float depth;
    const DrawItem* item;
    const Shader* shader;
  };
  std::vector<Queued> queue;
  for (const DrawItem& item : items) {
    // A world matrix of zero determinant has no inverse for the normals, and its object is
    // flattened anyway.
    if (!IsVisible(item.bounds, view.viewProjection) || glm::determinant(item.world) == 0) continue;
    const bool blended = IsBlended(*item.material);
    // Measured along the view, not as a distance. Looking along an axis, a box 2 wide and 5 away
    // has its far side at 6, and a room 20 wide around the eye has it at 10, so the room comes
    // later though its centre is at 0.
    const float depth = glm::dot(item.bounds.Center() - view.position, forward);
    // Sorting opaque things by their far side puts a room, which surrounds everything, last.
    const float farSide = depth + glm::dot(item.bounds.Size() * 0.5f, glm::abs(forward));
    const Shader* shader = nullptr;
    Guarded([&] { shader = &Shader::Get(item.material->shader, DefinesOf(item, lighting)); });
    // A shader that could not be made costs only its own item; the others are still drawn.
    if (!shader) continue;
    queue.push_back(
        {blended, item.material->order, blended ? nullptr : shader, blended ? -depth : farSide, &item, shader});
  }
  // False sorts before true, so opaque things come first. Blended depths are negated to go from
  // far to near: 8 and 3 become -8 and -3. Their program is null so that it cannot upset that
  // order.
  std::ranges::sort(queue, {}, [](const Queued& q) { return std::tuple(q.blended, q.order, q.program, q.depth); });
  std::vector<const Texture*> textures;
  for (const Queued& entry : queue) {
    for (const auto& [name, texture] : entry.item->material->textures) {
      if (entry.shader->Has(name)) textures.push_back(texture.get());
    }
  }
  Texture::Ready(textures);
  glDepthFunc(GL_LEQUAL);
  uint32_t waiting = 0;
  for (const Queued& entry : queue) {
    const DrawItem& item = *entry.item;
    // The exchange leaves null behind, so the backdrop is drawn before the first blended item
    // only, and the call after the loop draws it when there was none.
    if (entry.blended) DrawBehind(std::exchange(backdrop, nullptr));
    Guarded([&] { Draw(item, *entry.shader, view, lighting); });
    // Batches of 4000 and 7000 triangles add up to 11000, which passes the limit, flushes and
    // starts again from 0.
    waiting += item.section.count / 3;
    if (waiting < kTrianglesPerFlush || !Window::IsSoftwareRasteriser()) continue;
    waiting = 0;
    glFlush();
  }
  DrawBehind(backdrop);
  // Blended items and the backdrop turn depth writes off, and a later glClear of the depth would
  // then do nothing.
  glDepthMask(GL_TRUE);
}

void ClearTo(Color color) {
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void FillWith(const Texture& texture, Vec2 blurStep) {
  glDisable(GL_DEPTH_TEST);
  DrawQuad(texture, blurStep, blurStep == Vec2(0) ? "" : "#define BLUR\n");
}

void FillWithDepth(const RenderTexture& picture) {
  // A blit would be copied on this thread, but a quad is filled on all of the rasteriser's.
  picture.BindDepth(1);
  glEnable(GL_DEPTH_TEST);
  // GL writes no depth while the depth test is off, so the test stays on and lets everything pass.
  glDepthFunc(GL_ALWAYS);
  glDepthMask(GL_TRUE);
  DrawQuad(picture, Vec2(0), "#define DEPTH\n");
  glDepthFunc(GL_LEQUAL);
}

// The step is one texel: a texture 800 wide gives 1/800 across.
void FillSmoothed(const Texture& texture) {
  glDisable(GL_DEPTH_TEST);
  DrawQuad(texture, Vec2(1.0f / static_cast<float>(texture.Width()), 1.0f / static_cast<float>(texture.Height())),
           "#define SMOOTH\n");
}

}  // namespace nayvo
