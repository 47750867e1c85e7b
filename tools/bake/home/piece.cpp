#include "bake/home/piece.h"

namespace nayvo::bake {

Shape FloorShadow(Vec2 footprint) {
  static const Picture blot = Picture(64, 64).Glow({32, 32}, {32, 32}, {0x8a4560, .42f});
  Finish finish = kDecal;
  finish.glow = 1;
  return Panel(footprint * 1.45f).Wrap(blot).Turn({90, 0, 0}).At({0, .028f, 0}).With(finish);
}

void SavePieceIcon(Output& out, const std::string& name, const Prop& prop, const Shot& shot) {
  SaveIcon(out, "UI/Texture/furniture/" + name, prop, shot);
}

void SavePiece(Output& out, const std::string& name, Prop piece, const PieceStyle& style) {
  OcclusionStyle occlusion = kRoomOcclusion;
  if (style.footprint.x == 0) occlusion.floor.reset();
  BakeOcclusion(piece, occlusion);
  SavePieceIcon(out, name, piece, style.icon);
  if (style.footprint.x > 0) piece += FloorShadow(style.footprint);
  SaveModel(out, "Entities/Furniture/" + name, piece);
}

}  // namespace nayvo::bake
