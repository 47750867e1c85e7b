#pragma once

#include "engine/render/texture.h"

namespace nayvo {

/// A texture that cameras draw into. Its memory is taken when it is first used.
class RenderTexture : public Texture {
 public:
  RenderTexture(int width, int height);
  ~RenderTexture() override;
  /// The texture in `slot`, made anew unless it has that size.
  static const RenderTexture& Sized(std::unique_ptr<RenderTexture>& slot, int width, int height);

  bool IsUpsideDown() const override { return true; }
  void Bind(int unit) const override;
  /// What was drawn, top row first.
  Bitmap ReadBack() const;

  // For code that draws

  /// Makes this the framebuffer and the viewport.
  void BeginDrawing() const;
  /// The same with a multisampled buffer that stands in for this until Resolve.
  void BeginMultisampled() const;
  void Resolve() const;
  /// Binds the depth of what was drawn, as a texture in that unit.
  void BindDepth(int unit) const;
  /// Copies the colour into the window's own framebuffer, `left` pixels in, and leaves that bound.
  void CopyToWindow(int left) const;

 private:
  struct Buffers {
    unsigned frame = 0;
    unsigned color = 0;
    unsigned depth = 0;
  };
  unsigned Attach(unsigned attachment, unsigned format, int samples) const;

  mutable Buffers plain_;
  mutable Buffers multisampled_;
};

}  // namespace nayvo
