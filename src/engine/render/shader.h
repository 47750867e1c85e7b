#pragma once

#include <map>
#include <string>

#include "engine/core/math.h"

namespace nayvo {

struct Material;

/// A GL program from one source, compiled twice: once with VERTEX defined and once with FRAGMENT.
/// It needs a GL context, and throws an Error with its name when it does not compile.
class Shader {
 public:
  /// `defines` is text that goes before the source.
  Shader(const std::string& name, const std::string& source, const std::string& defines = "");
  Shader(const Shader&) = delete;
  ~Shader();

  /// A built-in shader or the resource "Shaders/" + name + ".glsl", compiled on first use and kept.
  static Shader& Get(const std::string& name, const std::string& defines = "");

  void Use() const;

  /// These set the program in use, and skip a uniform that it lacks. A Vec4 also fills a smaller float type.
  void Set(std::string_view uniform, Vec4 value) const;
  void Set(std::string_view uniform, float value) const { Set(uniform, Vec4(value)); }
  void Set(std::string_view uniform, const Mat4& value) const;
  void SetUnit(std::string_view sampler, int unit) const;
  /// Whether the program has this uniform, which Set would otherwise skip.
  bool Has(std::string_view uniform) const { return Find(uniform); }
  /// Sets every property of a material, binding its textures from `firstUnit` up.
  void Set(const Material& material, int firstUnit) const;

 private:
  struct Uniform {
    int location;
    unsigned type;
  };
  const Uniform* Find(std::string_view uniform) const;

  unsigned program_;
  std::map<std::string, Uniform, std::less<>> uniforms_;
};

}  // namespace nayvo
