/*
 * Compiles GL programs from one source text and hands them out from a cache keyed by name and
 * defines. Get finds or builds a program, and the constructor records the location and type of its
 * active uniforms in a table. Use makes the program current, and the Set overloads then look names
 * up in that table. They write to whichever program is in use, so Use has to come before them.
 */
#include "engine/render/shader.h"

#include <GLES3/gl3.h>

#include "engine/render/built_in_shaders.h"
#include "engine/render/material.h"

namespace nayvo {
namespace {

// GLSL ES wants the #version line before anything else, so the stage macro and the caller's
// defines go after it. A failed compile is not checked here: it makes the link fail, and the
// constructor checks that once for both stages.
void AttachStage(GLuint program, GLenum kind, const std::string& body, std::string& complaints) {
  const std::string source = fmt::format("#version 300 es\nprecision highp float;\n#define {}\n{}",
                                         kind == GL_VERTEX_SHADER ? "VERTEX" : "FRAGMENT", body);
  const char* text = source.c_str();
  const GLuint stage = glCreateShader(kind);
  glShaderSource(stage, 1, &text, nullptr);
  glCompileShader(stage);
  char log[1024] = {};
  glGetShaderInfoLog(stage, sizeof log, nullptr, log);
  complaints += log;
  glAttachShader(program, stage);
  // An attached stage is only marked for deletion, and goes when the program does.
  glDeleteShader(stage);
}

std::string SourceOf(const std::string& name) {
  if (const char* builtIn = BuiltInShader(name)) return builtIn;
  const std::optional<ResourceFile> file = Resources::Read("Shaders/" + name, ".glsl");
  if (!file) throw Error("missing resource Shaders/{}.glsl", name);
  return file->bytes;
}

}  // namespace

Shader::Shader(const std::string& name, const std::string& source, const std::string& defines)
    : program_(glCreateProgram()) {
  std::string complaints;
  AttachStage(program_, GL_VERTEX_SHADER, defines + source, complaints);
  AttachStage(program_, GL_FRAGMENT_SHADER, defines + source, complaints);
  glLinkProgram(program_);
  GLint linked = GL_FALSE;
  glGetProgramiv(program_, GL_LINK_STATUS, &linked);
  if (!linked) {
    // The destructor does not run when a constructor throws, so the program has to be deleted by
    // hand.
    glDeleteProgram(program_);
    throw Error("the shader {} does not compile: {}", name, complaints);
  }
  GLint count = 0;
  glGetProgramiv(program_, GL_ACTIVE_UNIFORMS, &count);
  for (GLint i = 0; i < count; ++i) {
    char uniform[64] = {};
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(program_, i, sizeof uniform, nullptr, &size, &type, uniform);
    uniforms_[uniform] = {glGetUniformLocation(program_, uniform), type};
  }
}

Shader::~Shader() { glDeleteProgram(program_); }

Shader& Shader::Get(const std::string& name, const std::string& defines) {
  static auto& compiled = *new std::map<std::string, Shader>;
  // The line break keeps the name and the defines apart in the key.
  const std::string key = name + "\n" + defines;
  if (const auto found = compiled.find(key); found != compiled.end()) return found->second;
  // When the source is missing or does not compile, the exception leaves the map without an entry,
  // so the next call tries again. Map nodes stay in place, so references given out earlier stay
  // valid as others are added.
  return compiled.try_emplace(key, name, SourceOf(name), defines).first->second;
}

void Shader::Use() const { glUseProgram(program_); }

const Shader::Uniform* Shader::Find(std::string_view uniform) const {
  const auto found = uniforms_.find(uniform);
  return found == uniforms_.end() ? nullptr : &found->second;
}

void Shader::Set(std::string_view uniform, Vec4 value) const {
  const Uniform* found = Find(uniform);
  if (!found) return;
  // A uniform of another type, such as a sampler or an integer, is left as it was.
  switch (found->type) {
    case GL_FLOAT: return glUniform1fv(found->location, 1, &value.x);
    case GL_FLOAT_VEC2: return glUniform2fv(found->location, 1, &value.x);
    case GL_FLOAT_VEC3: return glUniform3fv(found->location, 1, &value.x);
    case GL_FLOAT_VEC4: return glUniform4fv(found->location, 1, &value.x);
  }
}

void Shader::Set(std::string_view uniform, const Mat4& value) const {
  if (const Uniform* found = Find(uniform)) glUniformMatrix4fv(found->location, 1, GL_FALSE, &value[0][0]);
}

void Shader::SetUnit(std::string_view sampler, int unit) const {
  if (const Uniform* found = Find(sampler)) glUniform1i(found->location, unit);
}

void Shader::Set(const Material& material, int firstUnit) const {
  for (const auto& [property, value] : material.values) Set(property, value);
  for (const auto& [property, texture] : material.textures) {
    if (!Has(property)) continue;
    texture->Bind(firstUnit);
    // The unit moves on only for textures that the program has: of three with the middle one
    // lacking, the others take `firstUnit` and the one after it.
    SetUnit(property, firstUnit++);
  }
}

}  // namespace nayvo
