/*
 * Finishes a piece of furniture and writes its model and icon. SavePiece takes its own copy of the
 * prop, shades it, takes the icon and only then adds the floor shadow, which thus stays out of
 * both the shading and the icon.
 */
#include "bake/home/piece.h"

namespace nayvo::bake {
namespace {

/// Even under the piece and soft only at the rim, so that it shows beyond the legs.
Picture Blot() {
  constexpr int kLayers = 16;
  Picture blot(64, 64, {0x8a4560, 0});
  // Sixteen faint layers shrink by a pixel on each side, so they add up inwards, from 2% at the
  // rim to about 28% in the middle.
  for (int i = 1; i <= kLayers; ++i) blot.Rectangle(Vec2(i), Vec2(64 - 2 * i), Tint(0x8a4560, .02f), 26 - i);
  return blot;
}

}  // namespace

Shape FloorShadow(Vec2 footprint) {
  static const Picture blot = Blot();
  Finish finish = kDecal;
  finish.glow = 1;
  return Panel(footprint * 1.3f + .1f).Wrap(blot).Turn({90, 0, 0}).At({0, .028f, 0}).With(finish);
}

void SavePieceIcon(Output& out, const std::string& name, const Prop& prop, const Shot& shot) {
  SaveIcon(out, "UI/Texture/furniture/" + name, prop, shot);
}

void SavePiece(Output& out, const std::string& name, Prop piece, const PieceStyle& style) {
  OcclusionStyle occlusion = kRoomOcclusion;
  // Without a footprint the piece hangs or lies flat, and no floor should darken it.
  if (style.footprint.x == 0) occlusion.floor.reset();
  BakeOcclusion(piece, occlusion);
  SavePieceIcon(out, name, piece, style.icon);
  if (style.footprint.x > 0) piece += FloorShadow(style.footprint);
  SaveModel(out, "Entities/Furniture/" + name, piece);
}

}  // namespace nayvo::bake
