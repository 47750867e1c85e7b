/*
 * Loads a picture and looks in its folder for a slices file that tells which borders do not
 * stretch. Without that file, or without a matching pattern in it, the borders stay zero and the
 * sprite is not sliced.
 */
#include "engine/ui/sprite.h"

#include "engine/core/text.h"
#include "engine/scene/fields.h"

namespace nayvo {
namespace {

/// A pattern is a name, or the start of one followed by "*".
bool Matches(std::string_view pattern, std::string_view name) {
  return pattern.ends_with('*') ? name.starts_with(pattern.substr(0, pattern.size() - 1)) : name == pattern;
}

void ReadSlices(Sprite& sprite, const Fields& slices, const std::string& name) {
  // The first match in key order wins, and later patterns are not looked at.
  for (const std::string& pattern : slices.Keys()) {
    if (!Matches(pattern, name)) continue;
    const Fields entry = slices.Member(pattern).value();
    const Vec4 border = entry.Get("border", Vec4(0));
    sprite.borderMin = {border.x, border.w};
    sprite.borderMax = {border.z, border.y};
    entry.Read("overhang", sprite.overhang);
    entry.RejectUnread();
    return;
  }
}

}  // namespace

std::shared_ptr<Sprite> Sprite::FromFile(const ResourceFile& file) {
  auto sprite = std::make_shared<Sprite>();
  sprite->texture = Texture::FromFile(file);
  sprite->texture->repeats = false;
  // Without a slash, rfind gives npos and adding 1 wraps it to 0, so the whole path is the name.
  const size_t nameStart = file.path.rfind('/') + 1;
  if (const auto slices = Resources::Read(file.path.substr(0, nameStart) + "slices", ".json")) {
    // Only the name is lowered, so the patterns have to be written in lower case.
    ReadSlices(*sprite, JsonDocument(*slices).Root(), ToLower(file.path.substr(nameStart)));
  }
  return sprite;
}

}  // namespace nayvo
