#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "bake/frame/output.h"
#include "bake/kit/outline.h"
#include "bake/kit/palette.h"
#include "engine/render/bitmap.h"

struct _cairo;

namespace nayvo::bake {

/// A flat colour, or a gradient between two points.
struct Ink {
  Ink(unsigned hex) : Ink(Tint(hex)) {}
  Ink(Tint flat) : first(flat), last(flat) {}
  Ink(Tint first, Vec2 from, Tint last, Vec2 to) : first(first), last(last), from(from), to(to) {}

  Tint first, last;
  Vec2 from{0}, to{0};
};

/// Where a drawing goes: moved to `at`, turned clockwise by `degrees` and scaled.
struct Placing {
  Vec2 at{0};
  Vec2 scale{1};
  float degrees = 0;
};

/// A texture, painted in pixels from the top left. Copies share their pixels. Paths are as in `ParsePath`.
class Picture {
 public:
  Picture(int width, int height, Tint background = {0xffffff, 0});

  Picture& Fill(std::string_view path, const Ink& ink);
  /// An outline has y up, so it is flipped to stand upright at `at`.
  Picture& Fill(const Outline& outline, Vec2 at, const Ink& ink);
  Picture& Stroke(std::string_view path, float width, const Ink& ink);
  Picture& Line(Vec2 from, Vec2 to, float width, const Ink& ink);
  Picture& Rectangle(Vec2 corner, Vec2 size, const Ink& ink, float radius = 0);
  Picture& Oval(Vec2 centre, Vec2 radii, const Ink& ink);
  Picture& Dot(Vec2 centre, float radius, const Ink& ink) { return Oval(centre, Vec2(radius), ink); }
  /// An airbrushed spot that fades to nothing at its rim.
  Picture& Glow(Vec2 centre, Vec2 radii, Tint tint);
  /// Covers everything, or everything inside the current clip.
  Picture& Wash(const Ink& ink);
  /// One centred line in the game's lettering.
  Picture& Text(const std::string& text, Vec2 centre, float size, const Ink& ink);
  Picture& Draw(const Picture& other, Vec2 corner);

  /// Runs `draw` with the origin, scale and turn of `placing`.
  Picture& Placed(const Placing& placing, const std::function<void()>& draw);
  /// Runs `draw`, keeping only what falls inside `path`.
  Picture& Clipped(std::string_view path, const std::function<void()>& draw);

  Vec2 Size() const;
  Bitmap Pixels() const;
  /// For whatever the calls above lack. Include <cairo.h> to use it.
  _cairo* Cairo() const { return context_.get(); }

  bool operator==(const Picture&) const = default;

 private:
  void Trace(std::string_view path);
  void Load(const Ink& ink);
  Picture& FillTraced(const Ink& ink);

  std::shared_ptr<_cairo> context_;
};

/// Writes "<path>.png".
void SavePicture(Output& out, const std::string& path, const Picture& picture);

}  // namespace nayvo::bake
