// Covers the screen in _Color, all but a circle that is given in screen pixels.
#ifdef VERTEX
layout(location = 0) in vec2 position;
uniform vec2 uScreen;
void main() { gl_Position = vec4(position / uScreen * 2.0 - 1.0, 0, 1); }
#else
uniform float _Radius, _CenterX, _CenterY, _Alpha;
uniform vec4 _Color;
out vec4 result;
void main() {
  // The edge is a pixel wide and lies inside the radius, so that a radius of 0 leaves no pinhole.
  float cover = clamp(distance(gl_FragCoord.xy, vec2(_CenterX, _CenterY)) - _Radius + 1.0, 0.0, 1.0);
  // The game has no pure black: its darkest colour is a deep plum.
  result = vec4(max(_Color.rgb, vec3(0.2, 0.1, 0.22)), 1) * (cover * _Alpha);
}
#endif
