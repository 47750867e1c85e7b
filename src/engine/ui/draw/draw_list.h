#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/render/material.h"

namespace nayvo {

/// What a canvas hands down its tree while it is drawn.
struct DrawState {
  /// From the current object's space to screen pixels.
  Mat4 toScreen{1};
  /// In screen pixels. Nothing is drawn outside it.
  Rect clip{};
  Color tint = kWhite;

  /// The upright screen rectangle around one of the object's space.
  Rect ScreenArea(const Rect& area) const;
  /// Whether any of that rectangle of the object's space can be seen.
  bool Shows(const Rect& area) const;
};

/// A corner of a flat triangle in an object's space.
struct Corner {
  Vec2 position;
  Vec2 uv;
};

/// Adds the two triangles of a rectangle. `uv.min` belongs to the bottom left corner.
void AddQuad(std::vector<Corner>& triangles, const Rect& area, const Rect& uv);

/// The texture coordinates that show a whole texture upright.
inline const Rect kWholeTexture{{0, 1}, {1, 0}};

/// A frame's UI as triangles on the screen, in batches that take one draw call each. It needs no GL context.
struct DrawList {
  struct Vertex {
    Vec2 position;
    Vec2 uv;
    /// Premultiplied, so that an alpha of 0 adds light.
    Color color;
  };

  /// What a batch is drawn with. No texture means plain colour, and no material the UI's own shader.
  struct Paint {
    std::shared_ptr<Texture> texture = nullptr;
    const Material* material = nullptr;

    bool operator==(const Paint&) const = default;
  };

  struct Batch {
    Paint paint;
    Rect clip;
    size_t first = 0;
    size_t count = 0;
  };

  /// Adds triangles of the state's object, three corners each, joining the last batch where it can.
  void Add(const DrawState& state, const Paint& paint, std::span<const Corner> triangles, Color color,
           bool additive = false);

  std::vector<Vertex> vertices;
  std::vector<Batch> batches;
};

}  // namespace nayvo
