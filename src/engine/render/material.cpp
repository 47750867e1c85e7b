/*
 * Fills a material from JSON fields, possibly on top of another material, and looks its properties
 * up by name. Load calls itself for an include, so includes can be nested.
 */
#include "engine/render/material.h"

#include "engine/scene/fields.h"

namespace nayvo {

std::shared_ptr<Material> Material::FromFile(const ResourceFile& file) {
  return std::make_shared<Material>(JsonDocument(file).Root().As<Material>());
}

void Material::Load(const Fields& fields) {
  // The copy replaces every field, the name included, and leaves the shared resource itself
  // untouched.
  if (fields.IsText()) {
    *this = *Resources::Require<Material>(fields.As<std::string>());
    return;
  }
  // Must come before the other reads, so that the fields given here override the included ones.
  if (const auto included = fields.Member("include")) Load(*included);
  fields.Read("shader", shader);
  fields.Read("blend", blend, {"Opaque", "Alpha", "Additive"});
  fields.Read("overlay", overlay);
  fields.Read("twoSided", twoSided);
  fields.Read("castsShadow", castsShadow);
  fields.Read("depthTest", depthTest);
  fields.Read("order", order);
  for (const std::string& key : fields.Keys()) {
    if (!key.starts_with('_')) continue;
    const std::optional<Fields> value = fields.Member(key);
    if (!value) continue;
    // Text that starts with '#' is read as a value below; other text is taken as a texture.
    if (value->IsText() && !value->As<std::string>().starts_with('#')) {
      SetTexture(key, value->As<std::shared_ptr<Texture>>());
    } else {
      fields.Read(key, values[key]);
    }
  }
}

void Material::SetTexture(const std::string& property, std::shared_ptr<Texture> texture) {
  if (texture) {
    textures[property] = std::move(texture);
  } else {
    // Erasing rather than storing null keeps every entry set through here non-null, which Describe
    // needs when it asks each texture for its version.
    textures.erase(property);
  }
}

Vec4 Material::GetVector(std::string_view property, Vec4 fallback) const {
  const auto found = values.find(property);
  return found == values.end() ? fallback : found->second;
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
  const auto found = textures.find(property);
  return found == textures.end() ? nullptr : found->second;
}

}  // namespace nayvo
