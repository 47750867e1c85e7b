/*
 * Holds the GLSL source of the engine's own shaders and hands it out by name. Each text contains
 * both stages: with VERTEX defined it is the vertex stage, otherwise the fragment stage, and
 * further defines switch features on. In the surface shader, Illuminate works out the light
 * without the surface's colour and Shade applies that colour afterwards, so the two can run in
 * different stages. None of the texts has a #version line, so one must be put in front of them
 * together with the defines.
 */
#include "engine/render/built_in_shaders.h"

namespace nayvo {
namespace {

/// "Lit" and "Unlit". Every feature is behind a define: on a software rasteriser each line is paid for in every pixel.
constexpr const char* kSurface = R"(
#if defined(MAIN_TEX) || defined(PAINT)
#define UV
#endif
#ifdef VERTEX
#define VARYING out
#else
#define VARYING in
#endif

uniform vec4 _Color;
uniform vec3 uToLight, uLightColor;
VARYING vec4 vColor;
#ifdef UV
VARYING vec3 vUv;
#endif
#if defined(PIXEL_LIT)
VARYING vec3 vNormal;
VARYING vec3 vToEye;
VARYING vec4 vFinish;
#elif defined(VERTEX_LIT) && defined(UV)
VARYING vec3 vLight;
VARYING vec3 vTerms;
#endif
#ifdef SHADOW
VARYING vec3 vShadow;
#if defined(VERTEX_LIT) && defined(UV)
VARYING float vSun;  // how much of the sun's light a shadow would take away
#elif defined(VERTEX_LIT)
VARYING vec3 vInShadow;
#endif
#endif

const vec3 kSunlight = vec3(0.22, 0.22, 0.16);
const float kDeepening = 0.3, kShadowStrength = 0.85;

float Diffuse(vec3 n) { return smoothstep(-0.25, 0.95, dot(n, uToLight)); }

// All that does not depend on the colour: the light that falls, and the terms deepening, shine and glow.
void Illuminate(vec3 n, vec3 toEye, vec4 finish, float openness, float sunlit, out vec3 light, out vec3 terms) {
  float diffuse = Diffuse(n) * sunlit;
  light = mix(vec3(0.83, 0.73, 0.72), vec3(0.84, 0.83, 0.89), n.y * 0.5 + 0.5) + kSunlight * diffuse;
  float edge = 1.0 - clamp(abs(dot(n, toEye)), 0.22, 1.0);
  float glint = max(dot(n, normalize(uToLight + toEye)), 0.0);
  glint *= glint;
  float fourth = glint * glint;
  glint = fourth * fourth;
  glint *= glint;
  glint *= glint * fourth;
  float shine = 1.7 * finish.w * edge * edge * edge * openness + finish.x * glint * diffuse;
  terms = vec3(kDeepening * (1.0 - diffuse), shine, finish.y);
}

vec3 Shade(vec3 albedo, float openness, vec3 light, vec3 terms) {
  vec3 c = albedo * light * mix(vec3(1), albedo, terms.x) * mix(albedo * vec3(0.66, 0.54, 0.64), vec3(1), openness);
  return mix(c + vec3(1.0, 0.93, 0.85) * terms.y, albedo, terms.z) * uLightColor;
}

#ifdef VERTEX
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec3 uv;
layout(location = 4) in vec4 finish;
uniform mat4 uWorld, uNormalMatrix, uViewProjection, uShadowMatrix;
uniform vec4 uEye;
uniform float uShadowBias;

void main() {
  vec4 world = uWorld * vec4(position, 1);
  vec3 n = normalize(mat3(uNormalMatrix) * normal);
  vec3 toEye = normalize(uEye.xyz - world.xyz * uEye.w);
  gl_Position = uViewProjection * world;
  vColor = color;
#ifdef UV
  vUv = uv;
#endif
#if defined(PIXEL_LIT)
  vNormal = n;
  vToEye = toEye;
  vFinish = finish;
#elif defined(VERTEX_LIT) && defined(UV)
  Illuminate(n, toEye, finish, color.a, 1.0, vLight, vTerms);
#elif defined(VERTEX_LIT)
  vec3 light, terms;
  Illuminate(n, toEye, finish, color.a, 1.0, light, terms);
  vColor = vec4(Shade(color.rgb * _Color.rgb, color.a, light, terms), 1);
#endif
#ifdef SHADOW
  vShadow = (uShadowMatrix * vec4(world.xyz + n * uShadowBias, 1)).xyz * 0.5 + 0.5;
#if defined(VERTEX_LIT) && defined(UV)
  vSun = Diffuse(n) * kShadowStrength * finish.z;
#elif defined(VERTEX_LIT)
  Illuminate(n, toEye, finish, color.a, 1.0 - kShadowStrength * finish.z, light, terms);
  vInShadow = Shade(color.rgb * _Color.rgb, color.a, light, terms);
#endif
#endif
}
#else
uniform sampler2D _MainTex, _NewTex, _PaintTex;
uniform highp sampler2DShadow uShadowMap;
uniform vec4 _MainRect;
uniform float _Threshold;
out vec4 result;

#ifdef MAIN_TEX
vec4 MainTexel() {
  vec2 uv = vUv.xy * _MainRect.xy + _MainRect.zw;
  vec4 texel = texture(_MainTex, uv, -0.4);
#ifdef DISSOLVE
  vec2 p = uv * 6.283;
  float blot = 0.5 + 0.3 * sin(p.x + 1.7 * sin(p.y)) * sin(p.y + 1.3 * sin(2.0 * p.x)) + 0.15 * sin(3.0 * (p.x + p.y));
  float past = _Threshold * 1.1 - blot;
  texel = mix(texel, texture(_NewTex, uv, -0.4), step(0.0, past));
  texel.rgb = mix(texel.rgb, vec3(1.0, 0.97, 0.8), step(0.0, past) * (1.0 - smoothstep(0.02, 0.06, past)));
#endif
  return texel;
}
#endif

#ifdef SHADOW
float Sunlit() {
      const vec2 tap = vec2(0.8, 0.32) / 512.0;
  vec3 at = vShadow - vec3(0, 0, 0.002);
    float lit = (texture(uShadowMap, at + vec3(tap, 0)) + texture(uShadowMap, at - vec3(tap, 0))) * 0.5;
#ifdef SOFT_SHADOW
  vec3 across = vec3(-tap.y, tap.x, 0);
  lit = lit * 0.5 + (texture(uShadowMap, at + across) + texture(uShadowMap, at - across)) * 0.25;
#endif
  vec3 edge = abs(vShadow * 2.0 - 1.0);
  return mix(lit, 1.0, smoothstep(0.85, 1.0, max(edge.x, max(edge.y, edge.z))));
}
#endif

#ifdef PIXEL_LIT
vec3 ShadePixel(vec3 albedo, float openness) {
  vec3 n = normalize(vNormal);
#ifdef TWO_SIDED
  if (!gl_FrontFacing) n = -n;
#endif
  float sunlit = 1.0;
#ifdef SHADOW
  sunlit = mix(1.0, Sunlit(), kShadowStrength * vFinish.z);
#endif
  vec3 light, terms;
  Illuminate(n, vToEye, vFinish, openness, sunlit, light, terms);
  return Shade(albedo, openness, light, terms);
}
#endif

void main() {
  // Multisampling reads just outside a triangle, where the colour may overshoot.
  vec4 base = clamp(vColor, 0.0, 1.0);
  vec3 albedo = base.rgb;
  float alpha = _Color.a;
#ifdef MAIN_TEX
  vec4 texel = MainTexel();
#if defined(OVERLAY)
  texel *= vUv.z;
  albedo = albedo * (1.0 - texel.a) + texel.rgb;
#elif defined(BLENDED)
  albedo *= texel.rgb / max(texel.a, 0.004);
  alpha *= texel.a;
#else
  albedo *= texel.rgb;
#endif
#endif
#if !defined(VERTEX_LIT) || defined(UV)
  albedo *= _Color.rgb;
#endif
#ifdef PAINT
  vec4 paint = texture(_PaintTex, vUv.xy) * vUv.z;
  albedo = albedo * (1.0 - paint.a) + paint.rgb;
#endif
#if defined(PIXEL_LIT)
  albedo = ShadePixel(albedo, base.a);
#elif defined(VERTEX_LIT) && defined(UV) && defined(SHADOW)
  float lost = vSun * (1.0 - Sunlit());
  albedo = Shade(albedo, base.a, vLight - kSunlight * lost, vTerms + vec3(kDeepening * lost, 0, 0));
#elif defined(VERTEX_LIT) && defined(UV)
  albedo = Shade(albedo, base.a, vLight, vTerms);
#elif defined(VERTEX_LIT) && defined(SHADOW)
  albedo = mix(clamp(vInShadow, 0.0, 1.0), albedo, Sunlit());
#elif !defined(VERTEX_LIT)
  alpha *= base.a;
#endif
#ifdef BLENDED
  result = vec4(albedo * alpha, alpha);
#else
  result = vec4(albedo, 1);
#endif
}
#endif
)";

// Lays down depth alone. The fragment stage is empty because the rasteriser stores the depth by
// itself. Position sits at location 0, as in the surface shader, so the same vertices can feed
// both, and it goes through uWorld and then uViewProjection in the same way. Nothing is discarded
// or read from a texture, so a mesh leaves its full outline even where its texture is clear.
constexpr const char* kDepth = R"(
#ifdef VERTEX
layout(location = 0) in vec3 position;
uniform mat4 uWorld, uViewProjection;
void main() { gl_Position = uViewProjection * (uWorld * vec4(position, 1)); }
#else
void main() {}
#endif
)";

/// Fills the viewport with a texture, on the far plane; with DEPTH, at the depths of uDepth; with BLUR, smeared along
/// uStep. With SMOOTH, uStep is a pixel,
/// and where the brightness steps, the pixel is blended along the edge that the step makes, as far as the edge goes
/// straight.
constexpr const char* kCopy = R"(
#ifdef VERTEX
out vec2 uv;
void main() {
  uv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
  gl_Position = vec4(uv * 2.0 - 1.0, 1, 1);
}
#else
in vec2 uv;
uniform sampler2D uSource;
#ifdef DEPTH
uniform highp sampler2D uDepth;
#endif
uniform vec2 uStep;
out vec4 result;
void main() {
#if defined(DEPTH)
  result = texture(uSource, uv);
  gl_FragDepth = texture(uDepth, uv).r;
#elif defined(BLUR)
  // Three taps across by three down, each weighted as one three-tap blur after the other would be.
  vec2 across = vec2(uStep.x, 0.0), down = vec2(0.0, uStep.y);
  vec4 row = texture(uSource, uv) * 0.294 + (texture(uSource, uv + across) + texture(uSource, uv - across)) * 0.353;
  vec4 above = texture(uSource, uv - down) * 0.294 +
               (texture(uSource, uv - down + across) + texture(uSource, uv - down - across)) * 0.353;
  vec4 below = texture(uSource, uv + down) * 0.294 +
               (texture(uSource, uv + down + across) + texture(uSource, uv + down - across)) * 0.353;
  result = row * 0.294 + (above + below) * 0.353;
#elif defined(SMOOTH)
  const vec3 kLuma = vec3(0.3, 0.59, 0.11);
  // Between four pixels, so that each tap averages them.
  float nw = dot(texture(uSource, uv + vec2(-0.5, -0.5) * uStep).rgb, kLuma);
  float ne = dot(texture(uSource, uv + vec2(0.5, -0.5) * uStep).rgb, kLuma);
  float sw = dot(texture(uSource, uv + vec2(-0.5, 0.5) * uStep).rgb, kLuma);
  float se = dot(texture(uSource, uv + vec2(0.5, 0.5) * uStep).rgb, kLuma);
  vec4 middle = texture(uSource, uv);
  float centre = dot(middle.rgb, kLuma);
  float least = min(centre, min(min(nw, ne), min(sw, se)));
  float most = max(centre, max(max(nw, ne), max(sw, se)));
  // Across the step the brightness changes most, so along it lies at right angles to that.
  vec2 along = vec2(sw + se - nw - ne, nw + sw - ne - se);
  float damping = max((nw + ne + sw + se) * 0.03, 0.008);
  along = clamp(along / (min(abs(along.x), abs(along.y)) + damping), -4.0, 4.0) * uStep;
  vec4 near = (texture(uSource, uv - along / 6.0) + texture(uSource, uv + along / 6.0)) * 0.5;
  vec4 far = near * 0.5 + (texture(uSource, uv - along * 0.5) + texture(uSource, uv + along * 0.5)) * 0.25;
  float farLuma = dot(far.rgb, kLuma);
  // Where the wider blend reaches past the edge into something else, the narrower one is kept.
  result = most - least < 0.04 ? middle : (farLuma < least || farLuma > most ? near : far);
#else
  result = texture(uSource, uv);
#endif
}
#endif
)";

/// Flat triangles in screen pixels, in a plain colour or, with TEXTURED, tinting a texture.
constexpr const char* kUi = R"(
#ifdef VERTEX
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform vec2 uScreen;
uniform float uFlip;
out vec2 vUv;
flat out vec4 vColor;
void main() {
  gl_Position = vec4(position / uScreen * 2.0 - 1.0, 0, 1);
  vUv = vec2(uv.x, mix(uv.y, 1.0 - uv.y, uFlip));
  vColor = color;
}
#else
in vec2 vUv;
flat in vec4 vColor;
uniform sampler2D uSource;
out vec4 result;
void main() {
#ifdef TEXTURED
  result = texture(uSource, vUv, -0.6) * vColor;
#else
  result = vColor;
#endif
}
#endif
)";

}  // namespace

// Compares the whole name, with case, and returns null for one that is not built in, so the caller
// has to check. The text is a constant that lasts as long as the program and must not be freed. A
// name selects only the source, never a variant of it: the defines do that, and they must agree
// between the two stages, or the outputs of one would not match the inputs of the other.
const char* BuiltInShader(std::string_view name) {
  // Both names share one text; PIXEL_LIT or VERTEX_LIT turns the lighting on. With neither, the
  // vertex alpha is opacity; with either, it is openness. Under VERTEX_LIT without UV, the vertex
  // stage finishes the colour, twice if there is SHADOW, and the fragment stage mixes the two.
  // With UV, the colour is known only once the texture is read, so light and terms are passed on
  // and Shade runs per pixel. The glint is a 36th power made by multiplying: 2, 4, 8, 16, then 16
  // + 16 + 4. With BLENDED the result is premultiplied, and the blend function must suit that.
  if (name == "Lit" || name == "Unlit") return kSurface;
  // Takes positions in pixels: on a screen of 800 by 600, (400, 300) lands at (0, 0), the middle
  // of clip space. A uFlip of 1 turns the texture over, so that v = 0.25 reads at 0.75, and 0
  // leaves it. The colour is flat, which means that a triangle takes it from a single corner, so
  // all three corners should carry the same one.
  if (name == "Ui") return kUi;
  // VERTEX is the only define that this text looks at; feature defines make no difference to it.
  if (name == "Depth") return kDepth;
  // Needs no vertex data: vertices 0 to 3 become (0, 0), (1, 0), (0, 1) and (1, 1), to be drawn as
  // a strip of four. At the far plane, a strict less-than depth test would reject it against a
  // cleared buffer. If several modes are defined, DEPTH wins over BLUR, and BLUR over SMOOTH. The
  // blur keeps the brightness because its weights add up to one each way: 0.294 + 2 * 0.353.
  // SMOOTH needs linear filtering on its source, or its taps between pixels would not average
  // them.
  return name == "Copy" ? kCopy : nullptr;
}

}  // namespace nayvo
