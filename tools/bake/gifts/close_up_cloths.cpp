// What the presents lie on in their close-ups: cloths that fill the view.

#include "bake/kit/kit.h"

namespace nayvo::bake {
namespace {

void SaveCloth(Output& out, const std::string& name, const Picture& pattern, float repeats) {
  Prop cloth;
  cloth += Panel({80, 80}).Wrap(pattern, Vec2(repeats)).Turn({0, 0, 20}).With(kGlowing);
  SaveModel(out, "Props/" + name, cloth);
}

const Recipe kCloths("close-up cloths", [](Output& out) {
  SaveCloth(out, "DottedCloth", pattern::Motif(0xbfe9f7, 0xdcf4fc, OvalOutline(Vec2(.13f))), 14);
  SaveCloth(out, "CheckedCloth", pattern::Gingham(kCream, 0xffc4c4), 14);
  SaveCloth(out, "StarryCloth", pattern::Motif(0xb9a0f5, 0xd9c9ff, StarOutline(.16f)), 9);
});

}  // namespace
}  // namespace nayvo::bake
