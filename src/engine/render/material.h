#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "engine/render/texture.h"

namespace nayvo {

class Fields;

/// How a surface is drawn: a shader and its properties, set by name. Each renderer has its own copies.
///
/// The shader "Lit" is the game's look; "Unlit" skips the lighting. Both know these properties:
///   _Color      multiplies the colour, and its alpha fades a blended surface
///   _MainTex    multiplies the vertex colour, or lies over it where `overlay` is set
///   _MainRect   the part of _MainTex to use: scale x, scale y, offset x, offset y
///   _NewTex     dissolves in over _MainTex as _Threshold goes from 0 to 1
///   _PaintTex   lies over everything else, without _MainRect
struct Material {
  static constexpr std::array kExtensions{".json"};
  static std::shared_ptr<Material> FromFile(const ResourceFile& file);

  enum class Blend { Opaque, Alpha, Additive };

  std::string name;
  /// The resource "Shaders/" + this.
  std::string shader = "Lit";
  Blend blend = Blend::Opaque;
  bool overlay = false;
  bool twoSided = false;
  bool castsShadow = true;
  bool depthTest = true;
  /// Blended surfaces are drawn by rising order, and from back to front within one.
  int order = 0;
  std::map<std::string, Vec4, std::less<>> values;
  std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures;

  /// Reads the fields above by their names, and each property (a number, colour, list or texture path) by its own.
  /// "include", or a text in place of the braces, starts from a material resource.
  void Load(const Fields& fields);

  void SetFloat(const std::string& property, float value) { values[property] = Vec4(value); }
  void SetVector(const std::string& property, Vec4 value) { values[property] = value; }
  void SetColor(const std::string& property, Color value) { values[property] = value; }
  /// Null takes the texture off.
  void SetTexture(const std::string& property, std::shared_ptr<Texture> texture);

  float GetFloat(std::string_view property) const { return GetVector(property).x; }
  Vec4 GetVector(std::string_view property, Vec4 fallback = Vec4(0)) const;
  Color GetColor(std::string_view property) const { return GetVector(property, kWhite); }
  std::shared_ptr<Texture> GetTexture(std::string_view property) const;
};

}  // namespace nayvo
