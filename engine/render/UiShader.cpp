// The UI over the 3-D view: coloured shapes drawn procedurally inside their rectangles, and glyphs
// from the font atlas with per-vertex colours. The fragment shader is compiled four times (UiPass
// says which with a #define): glyphs, plain rectangles, frames (the menus' outlines), and the other
// drawn symbols. A software rasteriser runs every branch of a shader for every pixel, so none of the
// common three pays for the symbols.
#include "engine/render/ShaderSources.h"

namespace dh::shaders {

const char* const kUiVertex = R"(
layout(location = 0) in vec2 a_position;  // screen pixels, y up
layout(location = 1) in vec2 a_local;     // shapes: 0..1 across the rectangle; glyphs: atlas uv
layout(location = 2) in vec2 a_size;      // shapes: the rectangle's size in pixels
layout(location = 3) in vec4 a_color;
layout(location = 4) in float a_kind;     // the shape, or GLYPH

uniform vec2 u_screen;

out vec2 v_local;
flat out vec2 v_size;
out vec4 v_color;
flat out int v_kind;

void main() {
  v_local = a_local;
  v_size = a_size;
  v_color = a_color;
  v_kind = int(a_kind + 0.5);
  gl_Position = vec4(a_position / u_screen * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kUiFragment = R"(
precision highp float;
precision highp int;

const int RECT = 0, ROUND = 1, RING = 2, CROSS = 3, HAND = 4, FRAME = 5, GLYPH = 6;

in vec2 v_local;
flat in vec2 v_size;
in vec4 v_color;
flat in int v_kind;

uniform sampler2D u_atlas;

out vec4 fragColor;

float box(vec2 p, vec2 half_) {
  vec2 d = abs(p) - half_;
  return length(max(d, 0.0)) + min(max(d.x, d.y), 0.0);
}

float capsule(vec2 p, vec2 a, vec2 b, float r) {
  vec2 pa = p - a, ba = b - a;
  float h = clamp(dot(pa, ba) / dot(ba, ba), 0.0, 1.0);
  return length(pa - ba * h) - r;
}

// An open hand in a unit square: palm, four fingers and the thumb.
float hand(vec2 p) {
  float d = box(p - vec2(0.52, 0.34), vec2(0.2, 0.18)) - 0.06;
  d = min(d, capsule(p, vec2(0.37, 0.5), vec2(0.35, 0.83), 0.055));
  d = min(d, capsule(p, vec2(0.49, 0.52), vec2(0.49, 0.92), 0.055));
  d = min(d, capsule(p, vec2(0.61, 0.52), vec2(0.63, 0.88), 0.055));
  d = min(d, capsule(p, vec2(0.72, 0.46), vec2(0.77, 0.74), 0.05));
  d = min(d, capsule(p, vec2(0.34, 0.3), vec2(0.14, 0.56), 0.06));
  return d;
}

// Coverage of a shape whose signed distance is d pixels (negative inside), smoothed over one pixel.
float cover(float d) { return clamp(0.5 - d, 0.0, 1.0); }

void main() {
#if defined(GLYPHS)
  fragColor = vec4(v_color.rgb, v_color.a * texture(u_atlas, v_local).r);
#elif defined(RECTS)
  fragColor = v_color;
#elif defined(FRAMES)
  vec2 px = (v_local - 0.5) * v_size;
  float thin = max(2.0, min(v_size.x, v_size.y) * 0.04);
  fragColor = vec4(v_color.rgb, v_color.a * cover(abs(box(px, v_size * 0.5 - thin * 0.5)) - thin * 0.5));
#else
  vec2 px = (v_local - 0.5) * v_size;  // pixels from the centre
  float side = min(v_size.x, v_size.y);
  float line = max(2.0, side * 0.12);   // stroke of rings, crosses and frames
  float a = 1.0;
  if (v_kind == ROUND || v_kind == RING) {
    // Distance to the inscribed ellipse, in pixels along the smaller axis.
    float r = length((v_local - 0.5) * 2.0);
    float d = (r - 1.0) * side * 0.5;
    a = v_kind == ROUND ? cover(d) : cover(abs(d + line * 0.5) - line * 0.5);
  } else if (v_kind == CROSS) {
    vec2 h = v_size * 0.5;
    float d = min(box(px, vec2(h.x, line * 0.5)), box(px, vec2(line * 0.5, h.y)));
    a = cover(d);
  } else if (v_kind == HAND) {
    vec2 p = vec2(0.5) + px / side;  // the symbol keeps its proportions in a wide rectangle
    a = cover(hand(p) * side);
  }
  fragColor = vec4(v_color.rgb, v_color.a * a);
#endif
}
)";

}  // namespace dh::shaders
