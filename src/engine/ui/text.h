#pragma once

#include <optional>
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text/text_style.h"

namespace nayvo {

/// Shows text in any script, wrapped in its rectangle and shrunk where it would not fit. See RichText for the tags.
/// Setting it costs nothing: it is rasterised when it is drawn, and again only after it has changed.
class Text : public Graphic {
 public:
  std::string text;
  TextStyle style;
  Color outlineColor = kWhite;
  /// Keeps the rectangle as high as the text needs, instead of shrinking the text.
  bool grows = false;

  /// The width without wrapping, and the height when wrapped to the rectangle's width, both at the full font size.
  float PreferredWidth() const;
  float PreferredHeight() const { return WrappedSize().y; }
  /// The room that it takes at the full font size when wrapped to the rectangle's width.
  Vec2 WrappedSize() const;
  /// The address of the link under a screen point, if there is one.
  std::optional<std::string> LinkAt(Vec2 screenPoint) const;

  void Draw(const DrawState& state, DrawList& list) override;

 private:
  /// All that the picture depends on.
  struct Look {
    std::string text;
    TextStyle style;
    Vec2 box{0};
    Vec3 fill{0};
    Vec3 outline{0};
    float pixelsPerUnit = 0;

    bool operator==(const Look&) const = default;
  };

  void Load(const Fields& fields) override;
  void OnLateFrame() override;
  Look CurrentLook() const;
  void Rasterise(Look look);

  Look drawn_;
  Look grownFor_;
  std::shared_ptr<Texture> picture_;
  /// The picture's top left corner from the rectangle's, y down.
  Vec2 corner_{0};
};

}  // namespace nayvo
