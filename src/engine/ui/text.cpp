/*
 * Draws text as a texture that is made on demand and kept until something it depends on changes.
 * Draw compares the current look with the one last rasterised, and OnLateFrame with the one last
 * grown for, so unchanged text is not laid out again by either. The layout and the picture's
 * corner count y downwards from the top, whereas rectangles count it upwards, so the code converts
 * between the two.
 */
#include "engine/ui/text.h"

#include "engine/scene/fields.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text/text_bitmap.h"

namespace nayvo {
namespace {

/// Moves an unturned, unscaled picture onto whole pixels, where it is sharpest.
DrawState SnappedToPixels(DrawState state, Vec2 corner, float pixelsPerUnit) {
  constexpr float kTolerance = 1e-4f;
  // The first column tells where one unit to the right goes on screen. Unless that is
  // (pixelsPerUnit, 0), the picture is turned or scaled and is left where it is.
  if (glm::distance(Vec2(state.toScreen[0]), Vec2(pixelsPerUnit, 0)) > kTolerance) return state;
  const Vec2 onScreen = TransformPoint(state.toScreen, Vec3(corner, 0));
  // A corner at 10.3 pixels moves the whole picture by -0.3.
  state.toScreen[3] += Vec4(glm::round(onScreen) - onScreen, 0, 0);
  return state;
}

Vec2 Measure(const std::string& text, TextStyle style, float width) {
  style.shrink = 1;
  return glm::ceil(TextLayout(text, style, {width, TextLayout::kUnbounded}).Size());
}

}  // namespace

NAYVO_COMPONENT(Text);

void Text::Load(const Fields& fields) {
  Graphic::Load(fields);
  fields.Read("text", text);
  fields.Read("size", style.size);
  fields.Read("shrink", style.shrink);
  fields.Read("lineSpacing", style.lineSpacing);
  fields.Read("outline", style.outline);
  fields.Read("outlineColor", outlineColor);
  fields.Read("wrap", style.wrap);
  fields.Read("heavy", style.heavy);
  fields.Read("rich", style.rich);
  fields.Read("align", style.align, {"left", "center", "right"});
  fields.Read("valign", style.verticalAlign, {"top", "middle", "bottom"});
  fields.Read("grows", grows);
}

float Text::PreferredWidth() const { return Measure(text, style, TextLayout::kUnbounded).x; }
Vec2 Text::WrappedSize() const { return Measure(text, style, Area().Size().x); }

std::optional<std::string> Text::LinkAt(Vec2 screenPoint) const {
  const Rect area = Area();
  const Vec2 point = Canvas::ToLocal(GetObject(), screenPoint);
  // In a rectangle from y 0 to 40, a point at 30 lies 10 below the top.
  return TextLayout(text, style, area.Size()).LinkAt({point.x - area.min.x, area.max.y - point.y});
}

Text::Look Text::CurrentLook() const {
  // The look keeps no alpha, so fading the text does not rasterise it again; Draw applies the text
  // colour's alpha through the tint.
  return {text, style, Area().Size(), color, outlineColor, Canvas::ScaleFactor()};
}

void Text::OnLateFrame() {
  if (!grows || CurrentLook() == grownFor_) return;
  GetObject().Require<RectTransform>().SetSize({Area().Size().x, PreferredHeight()});
  // Taken again after SetSize, because the box is part of the look and the earlier one would no
  // longer match in the next frame.
  grownFor_ = CurrentLook();
}

void Text::Rasterise(Look look) {
  // Stored first because the layout below reads the box from it. It is kept even when the bitmap
  // turns out empty, so the same look is not tried again at every draw.
  drawn_ = std::move(look);
  TextBitmap bitmap = TextBitmap::Draw(TextLayout(text, style, drawn_.box), color, outlineColor, drawn_.pixelsPerUnit);
  corner_ = bitmap.corner;
  picture_ = nullptr;
  if (bitmap.image.pixels.empty()) return;
  picture_ = std::make_shared<Texture>(std::move(bitmap.image));
  picture_->repeats = false;
  picture_->mipmaps = false;
}

void Text::Draw(const DrawState& state, DrawList& list) {
  const Rect area = Area();
  if (text.empty() || !state.Shows(area)) return;
  if (Look look = CurrentLook(); look != drawn_) Rasterise(std::move(look));
  if (!picture_) return;

  const Vec2 topLeft(area.min.x + corner_.x, area.max.y - corner_.y);
  const Vec2 size = Vec2(picture_->Width(), picture_->Height()) / drawn_.pixelsPerUnit;
  std::vector<Corner> triangles;
  AddQuad(triangles, {{topLeft.x, topLeft.y - size.y}, {topLeft.x + size.x, topLeft.y}}, kWholeTexture);
  list.Add(SnappedToPixels(state, topLeft, drawn_.pixelsPerUnit), {picture_}, triangles,
           tint * Color(1, 1, 1, color.a));
}

}  // namespace nayvo
