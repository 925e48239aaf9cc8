// The lit scene: near-darkness, point and spot lights, material grain, distance fog into black.
#include "engine/render/ShaderSources.h"

namespace dh::shaders {

const char* const kSceneVertex = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec3 a_grain;
layout(location = 3) in vec4 a_color;
layout(location = 4) in vec4 a_glow;

uniform mat4 u_viewProjection;
uniform mat4 u_model;
uniform mat3 u_normalMatrix;

out vec3 v_world;
out vec3 v_normal;
out vec3 v_grain;
out vec4 v_color;
out vec3 v_glow;
flat out int v_material;

// The depth pass and the lit pass must place every vertex identically.
invariant gl_Position;

void main() {
  vec4 world = u_model * vec4(a_position, 1.0);
  v_world = world.xyz;
  v_normal = u_normalMatrix * a_normal;
  v_grain = a_grain;
  v_color = a_color;
  v_glow = a_glow.rgb;
  v_material = int(a_glow.a * 255.0 + 0.5);
  gl_Position = u_viewProjection * world;
}
)";

const char* const kSceneFragment = R"(#version 300 es
precision highp float;
precision highp int;

const int MAX_LIGHTS = 8;
const int PLASTER = 0, WOOD = 1, METAL = 2, FABRIC = 3, PAPER = 4, STONE = 5, GLASS = 6, FLAT = 7;

in vec3 v_world;
in vec3 v_normal;
in vec3 v_grain;
in vec4 v_color;
in vec3 v_glow;
flat in int v_material;

uniform vec3 u_cameraPosition;
uniform vec3 u_ambient;
uniform int u_lightCount;
uniform vec4 u_lightPosition[MAX_LIGHTS];   // xyz, range
uniform vec4 u_lightColor[MAX_LIGHTS];      // rgb * intensity, 1 for a spot light
uniform vec4 u_lightDirection[MAX_LIGHTS];  // xyz, cosine of the cone's edge
uniform float u_lightInner[MAX_LIGHTS];     // cosine where the cone is at full strength
uniform vec3 u_fogColor;
uniform vec2 u_fogRange;                    // start, end
uniform bool u_specular;
uniform bool u_detail;
uniform bool u_smoothFog;

out vec4 fragColor;

float hash(vec2 p) {
  vec3 q = fract(vec3(p.xyx) * 0.1031);
  q += dot(q, q.yzx + 33.33);
  return fract((q.x + q.y) * q.z);
}

// Value noise over the surface's plane: the grain's two longest axes (2-D keeps it cheap on a
// software rasteriser; the thin edges of a board need no pattern of their own).
float noise(vec2 x) {
  vec2 i = floor(x);
  vec2 f = fract(x);
  f = f * f * (3.0 - 2.0 * f);
  return mix(mix(hash(i), hash(i + vec2(1, 0)), f.x), mix(hash(i + vec2(0, 1)), hash(i + vec2(1, 1)), f.x), f.y);
}

// Schlick's stand-in for pow(c, n) in a highlight: the same shape for a division instead of a
// logarithm and an exponential.
float highlight(float c, float n) { return c / (n - n * c + c); }

// 1 while a pattern of this many cycles per metre is wider than a couple of pixels, fading to 0
// before it would shimmer.
float resolved(float cyclesPerMetre, float metresPerPixel) {
  return 1.0 - smoothstep(0.2, 0.5, cyclesPerMetre * metresPerPixel);
}

struct Surface {
  vec3 albedo;
  float specular;   // strength
  float shininess;  // Blinn-Phong exponent
  float sheen;      // soft rim of cloth
};

Surface surfaceOf(int material, vec3 base, vec3 g, float mpp) {
  Surface s = Surface(base, 0.0, 1.0, 0.0);
  if (material == PLASTER) {
    s.specular = 0.03; s.shininess = 6.0;
    if (u_detail) {
      float n = noise(g.xy * 2.3) * 0.6 + noise(g.xy * 13.0) * 0.4 * resolved(13.0, mpp);
      float stain = smoothstep(0.62, 0.9, noise(g.xy * 0.7 + 4.0));
      s.albedo *= (0.84 + 0.3 * n) * (1.0 - 0.25 * stain);
    }
  } else if (material == WOOD) {
    s.specular = 0.14; s.shininess = 22.0;
    if (u_detail) {
      float board = g.y / 0.16;
      float id = floor(board);
      float t = fract(board);
      float seam = mix(1.0, smoothstep(0.0, 0.05, t) * smoothstep(1.0, 0.95, t), resolved(90.0, mpp));
      float tint = 0.82 + 0.3 * hash(vec2(id, 3.1));
      float rings = 0.5 + 0.5 * sin((g.y + g.z) * 55.0 + noise(vec2(g.x * 1.3, g.y * 18.0 + id * 7.0)) * 5.0);
      float streak = noise(vec2(g.x * 0.9, g.y * 70.0));
      float grain = mix(0.5, rings * 0.6 + streak * 0.4, resolved(20.0, mpp));
      s.albedo *= tint * (0.72 + 0.4 * grain) * mix(0.45, 1.0, seam);
    }
  } else if (material == METAL) {
    s.specular = 0.55; s.shininess = 48.0;
    s.albedo *= 0.7;
    if (u_detail) s.albedo *= 0.8 + 0.3 * mix(0.5, noise(vec2(g.x * 2.0, g.y * 110.0)), resolved(110.0, mpp));
  } else if (material == FABRIC) {
    s.specular = 0.0; s.sheen = 0.35;
    if (u_detail) {
      float weave = 0.5 + 0.5 * sin(g.x * 600.0) * sin(g.y * 600.0);
      float n = noise(g.xy * 5.0);
      s.albedo *= (0.82 + 0.2 * n) * (0.9 + 0.12 * mix(0.5, weave, resolved(95.0, mpp)));
    }
  } else if (material == PAPER) {
    s.specular = 0.04; s.shininess = 8.0;
    if (u_detail) s.albedo *= 0.92 + 0.08 * mix(0.5, noise(g.xy * 160.0), resolved(160.0, mpp));
  } else if (material == STONE) {
    s.specular = 0.06; s.shininess = 12.0;
    if (u_detail) {
      float n = noise(g.xy * 3.0) * 0.7 + noise(g.xy * 24.0) * 0.3 * resolved(24.0, mpp);
      s.albedo *= 0.68 + 0.45 * n;
    }
  } else if (material == GLASS) {
    s.specular = 0.9; s.shininess = 96.0;
  }
  return s;
}

void main() {
  vec3 toCamera = u_cameraPosition - v_world;
  float distance = length(toCamera);
  vec3 V = toCamera / max(distance, 1e-4);
  vec3 N = normalize(v_normal);
  if (!gl_FrontFacing) N = -N;
  float mpp = length(fwidth(v_grain));

  vec3 base = v_color.rgb * v_color.rgb;  // authored colours are sRGB: light them in linear terms
  Surface s = surfaceOf(v_material, base, v_grain, mpp);

  vec3 diffuse = u_ambient * (0.7 + 0.3 * N.y);
  vec3 shine = vec3(0.0);
  float rim = 1.0 - max(dot(N, V), 0.0);
  float sheen = s.sheen * rim * rim * rim * 0.5;
  bool shiny = u_specular && s.specular > 0.0;
  // No early exits in the loop: every light's terms fall to zero by themselves outside its reach,
  // which keeps the lanes of a software rasteriser together.
  for (int i = 0; i < u_lightCount; ++i) {
    vec3 toLight = u_lightPosition[i].xyz - v_world;
    float d = length(toLight);
    vec3 L = toLight / max(d, 1e-4);
    float x = min(d / u_lightPosition[i].w, 1.0);
    float x2 = x * x;
    float window = 1.0 - x2 * x2;
    float strength = window * window / (1.0 + 25.0 * x2);
    float along = dot(-L, u_lightDirection[i].xyz);
    // A torch's beam: a soft edge, and a hot spot in the middle over a dimmer spill.
    float beam = smoothstep(u_lightDirection[i].w, u_lightInner[i], along) * (0.6 + 0.8 * smoothstep(u_lightInner[i], 1.0, along));
    strength *= mix(1.0, beam, u_lightColor[i].w);
    vec3 radiance = u_lightColor[i].rgb * strength;
    float ndl = max(dot(N, L), 0.0);
    diffuse += radiance * (ndl + sheen);
    if (shiny) {
      vec3 H = normalize(L + V);
      shine += radiance * ndl * s.specular * highlight(max(dot(N, H), 0.0), s.shininess) * (s.shininess + 8.0) / 25.0;
    }
  }

  vec3 color = s.albedo * diffuse + shine;
  float depth = max(distance - u_fogRange.x, 0.0) / max(u_fogRange.y - u_fogRange.x, 1e-3);
  float fog = u_smoothFog ? 1.0 - exp(-4.0 * depth * depth) : clamp(depth, 0.0, 1.0);
  color = mix(color, u_fogColor * u_fogColor, fog);
  color += v_glow * v_glow * 1.6 * (1.0 - 0.75 * fog);  // glow carries through the dark further

  color = color * (1.0 + color / 4.0) / (1.0 + color);  // soft shoulder, white at 2
  fragColor = vec4(sqrt(color), v_color.a);
}
)";

// The depth pass: the scene's vertex shader and no colour.
const char* const kDepthFragment = R"(#version 300 es
precision mediump float;
out vec4 fragColor;
void main() { fragColor = vec4(0.0); }
)";

}  // namespace dh::shaders
