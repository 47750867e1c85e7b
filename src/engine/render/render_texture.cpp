/*
 * Gives a texture framebuffers to draw into, each made at first use, which is why const methods
 * change mutable buffers. Drawing goes straight to the plain one through BeginDrawing, or to the
 * multisampled one through BeginMultisampled and then Resolve, which copies the colour across. The
 * calls need a current OpenGL ES context.
 */
#include "engine/render/render_texture.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace nayvo {

// At least one pixel each way, as a framebuffer with an empty attachment is incomplete.
RenderTexture::RenderTexture(int width, int height) : Texture(std::max(width, 1), std::max(height, 1)) {
  repeats = false;
  mipmaps = false;
}

RenderTexture::~RenderTexture() {
  // A frame of 0 means that these buffers were never made.
  if (plain_.frame) {
    glDeleteFramebuffers(1, &plain_.frame);
    glDeleteTextures(1, &plain_.depth);
  }
  if (multisampled_.frame) {
    glDeleteFramebuffers(1, &multisampled_.frame);
    glDeleteRenderbuffers(1, &multisampled_.color);
    glDeleteRenderbuffers(1, &multisampled_.depth);
  }
}

// A reference from an earlier call dies when the slot is filled anew for another size.
const RenderTexture& RenderTexture::Sized(std::unique_ptr<RenderTexture>& slot, int width, int height) {
  if (!slot || slot->Width() != width || slot->Height() != height)
    slot = std::make_unique<RenderTexture>(width, height);
  return *slot;
}

void RenderTexture::Bind(int unit) const {
  // Read before BindName, after which the texture has a name. Storage is given only that first
  // time, so later binds keep what was drawn.
  const bool isNew = !name_;
  BindName(unit);
  if (!isNew) return;
  const Bitmap clear(Width(), Height());
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Width(), Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, clear.pixels.data());
}

// Attaches to whichever framebuffer is bound, so the caller binds its own first. The caller also
// keeps the name, to delete it later.
unsigned RenderTexture::Attach(unsigned attachment, unsigned format, int samples) const {
  GLuint buffer = 0;
  glGenRenderbuffers(1, &buffer);
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, Width(), Height());
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  return buffer;
}

void RenderTexture::BeginDrawing() const {
  MarkChanged();
  if (!plain_.frame) {
    // Gives the colour texture its name and storage, which it needs before it can be attached.
    Bind(0);
    glGenFramebuffers(1, &plain_.frame);
    glBindFramebuffer(GL_FRAMEBUFFER, plain_.frame);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name_, 0);
    // A texture, so that a copy can be drawn with its depth.
    glGenTextures(1, &plain_.depth);
    glBindTexture(GL_TEXTURE_2D, plain_.depth);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT24, Width(), Height());
    // OpenGL ES does not filter depth linearly unless it is sampled with comparison.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, plain_.depth, 0);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, plain_.frame);
  glViewport(0, 0, Width(), Height());
}

void RenderTexture::BeginMultisampled() const {
  constexpr int kSamples = 4;
  MarkChanged();
  if (!multisampled_.frame) {
    glGenFramebuffers(1, &multisampled_.frame);
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled_.frame);
    multisampled_.color = Attach(GL_COLOR_ATTACHMENT0, GL_RGBA8, kSamples);
    multisampled_.depth = Attach(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, kSamples);
  }
  glBindFramebuffer(GL_FRAMEBUFFER, multisampled_.frame);
  glViewport(0, 0, Width(), Height());
}

void RenderTexture::Resolve() const {
  // Binds the plain frame for reading and drawing; the next line then moves only the reading side.
  // The copy merges the samples of the colour alone, so the plain depth keeps what it had.
  BeginDrawing();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled_.frame);
  glBlitFramebuffer(0, 0, Width(), Height(), 0, 0, Width(), Height(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
  // Puts the reading side back, so that later reads do not hit the multisampled frame.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, plain_.frame);
}

void RenderTexture::BindDepth(int unit) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, plain_.depth);
}

void RenderTexture::CopyToWindow(int left) const {
  // Needs BeginDrawing or Resolve before it, as a frame of 0 would be the window itself.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, plain_.frame);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, Width(), Height(), left, 0, left + Width(), Height(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Bitmap RenderTexture::ReadBack() const {
  BeginDrawing();
  Bitmap bitmap(Width(), Height());
  glReadPixels(0, 0, Width(), Height(), GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  const auto row = [&](int y) { return bitmap.pixels.begin() + static_cast<ptrdiff_t>(y) * Width() * 4; };
  // OpenGL gives the bottom row first. Of 5 rows it swaps 0 with 4 and 1 with 3, and the middle
  // one stays.
  for (int y = 0; y < Height() / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(Height() - 1 - y));
  bitmap.Unpremultiply();
  return bitmap;
}

}  // namespace nayvo
