/*
 * Turns a modelled prop into an object of the running engine by encoding it as binary glTF and
 * loading it from memory, so that it can be photographed for an icon.
 */
#include "bake/kit/icon.h"

#include "bake/kit/export.h"
#include "bake/kit/glb_writer.h"
#include "engine/scene/template.h"

namespace nayvo::bake {

Object& Stage(const Output& out, const Prop& prop) {
  static int staged = 0;
  if (Resources::Folder() != out.Folder()) Resources::SetFolder(out.Folder());
  // Counts up for the whole run, so that no two staged props share a path.
  const std::string path = "Staged/" + std::to_string(++staged);
  Resources::AddFile(path + ".glb", EncodeGlb(ToModel(prop)));
  return Instantiate(path);
}

void SaveIcon(Output& out, const std::string& path, const Prop& prop, const Shot& shot) {
  Object& subject = Stage(out, prop);
  out.Write(path + ".png", Photograph(subject, shot).EncodePng());
  subject.DestroyNow();
}

Bitmap Silhouette(Bitmap picture, Tint tint) {
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) picture.Set(x, y, Color(tint.Rgb(), picture.At(x, y).a));
  }
  return picture;
}

}  // namespace nayvo::bake
