/*
 * The list's vertices go to the GPU in one upload, and each batch then draws its range of them
 * under its own scissor box and paint. The textures of the whole list are readied before that. The
 * choice of shader for a paint also decides which of a material's textures are wanted. A GL
 * context must be current.
 */
#include "engine/ui/draw/ui_painter.h"

#include <GLES3/gl3.h>

#include "engine/app/input.h"
#include "engine/render/shader.h"

namespace nayvo {
namespace {

using UiVertex = DrawList::Vertex;

void DescribeAttribute(GLuint location, GLint floats, size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<const void*>(offset));
}

void Upload(const std::vector<UiVertex>& vertices) {
  static GLuint array = 0;
  static GLuint buffer = 0;
  // Made on first use, when a context exists, and then kept for later frames.
  if (!array) {
    glGenVertexArrays(1, &array);
    glGenBuffers(1, &buffer);
  }
  glBindVertexArray(array);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(UiVertex), vertices.data(), GL_STREAM_DRAW);
  // Attribute pointers refer to the buffer bound at the time of the call, so the binding has to
  // come first.
  DescribeAttribute(0, 2, offsetof(UiVertex, position));
  DescribeAttribute(1, 2, offsetof(UiVertex, uv));
  DescribeAttribute(2, 4, offsetof(UiVertex, color));
}

const Shader& ShaderOf(const DrawList::Paint& paint) {
  return paint.material ? Shader::Get(paint.material->shader)
                        : Shader::Get("Ui", paint.texture ? "#define TEXTURED\n" : "");
}

void UsePaint(const DrawList::Paint& paint) {
  const Shader& shader = ShaderOf(paint);
  shader.Use();
  shader.Set("uScreen", Vec4(Screen::Size(), 0, 0));
  if (paint.texture) {
    paint.texture->Bind(0);
    shader.Set("uFlip", paint.texture->IsUpsideDown() ? 1.f : 0.f);
  }
  if (paint.material) shader.Set(*paint.material, 1);
}

void PaintBatch(const DrawList::Batch& batch, Vec2 stretch) {
  // Rounds both edges rather than the size, so that clips which meet still meet in pixels: 3 to 7
  // at a stretch of 1.25 becomes 4 to 9.
  const glm::ivec2 min = glm::round(batch.clip.min * stretch);
  const glm::ivec2 max = glm::round(batch.clip.max * stretch);
  glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
  UsePaint(batch.paint);
  glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.first), static_cast<GLsizei>(batch.count));
}

/// Every texture that the list draws.
std::vector<const Texture*> TexturesOf(const DrawList& list) {
  std::vector<const Texture*> textures;
  for (const DrawList::Batch& batch : list.batches) {
    textures.push_back(batch.paint.texture.get());
    if (!batch.paint.material) continue;
    for (const auto& [name, texture] : batch.paint.material->textures) {
      if (ShaderOf(batch.paint).Has(name)) textures.push_back(texture.get());
    }
  }
  return textures;
}

}  // namespace

void PaintUi(const DrawList& list, Vec2 stretch) {
  if (list.batches.empty()) return;
  Texture::Ready(TexturesOf(list));
  Upload(list.vertices);
  for (const GLenum feature : {GL_DEPTH_TEST, GL_CULL_FACE}) glDisable(feature);
  for (const GLenum feature : {GL_BLEND, GL_SCISSOR_TEST}) glEnable(feature);
  // Colours are premultiplied, so the source is added as it is and its alpha only dims what lies
  // behind.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  for (const DrawList::Batch& batch : list.batches) Guarded([&] { PaintBatch(batch, stretch); });
  // A scissor test left on would also crop later clears. Depth testing and culling stay off.
  for (const GLenum feature : {GL_BLEND, GL_SCISSOR_TEST}) glDisable(feature);
  glBindVertexArray(0);
}

}  // namespace nayvo
