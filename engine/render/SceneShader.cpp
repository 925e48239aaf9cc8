// The lit scene: near-darkness, spot and point lights, textured materials, distance fog into black,
// and the finishing touches (vignette, film grain) on the way out.
//
// Written for a software rasteriser: it runs every side of a branch for a block of pixels whatever
// the condition, and a loop over a uniform count costs far more than the same code unrolled. So the
// quality's choices and the draw's numbers of spot and point lights are compiled in (the #defines
// SceneRenderer puts first), the per-material constants are looked up per vertex, and the pixel code
// has no material branches: every material is one layer of one texture array.
#include "engine/render/ShaderSources.h"

namespace dh::shaders {

// The per-material tables (kSurface, kMapping, MATERIALS) come first, written from Materials.h.
const char* const kSceneVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec4 a_normal;  // w: 1 where the face is longer along v than along u
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
layout(location = 4) in vec4 a_glow;

uniform mat4 u_viewProjection;
uniform mat4 u_model;
uniform mat3 u_normalMatrix;

out vec3 v_world;
out vec3 v_normal;
out vec2 v_uv;            // in texture repeats
flat out float v_layer;   // the material's layer of the texture array
flat out vec3 v_albedo;
flat out float v_alpha;
flat out vec3 v_glow;
flat out vec3 v_surface;  // highlight strength, shininess, cloth sheen

// Every program of the scene places a vertex exactly alike.
invariant gl_Position;

void main() {
  vec4 world = u_model * vec4(a_position, 1.0);
  int material = clamp(int(a_glow.a * 255.0 + 0.5), 0, MATERIALS - 1);
  v_world = world.xyz;
  v_normal = u_normalMatrix * a_normal.xyz;
  // Grain and boards follow the face's length where the material asks for it.
  vec2 mapping = kMapping[material];
  v_uv = mix(a_uv, a_uv.yx, mapping.y * a_normal.w) * mapping.x;
  v_layer = float(material);
  // Authored colours are sRGB: light them in linear terms.
  vec4 surface = kSurface[material];
  v_albedo = a_color.rgb * a_color.rgb * surface.w;
  v_alpha = a_color.a;
  v_glow = a_glow.rgb * a_glow.rgb * 1.6;
  v_surface = vec3(surface.x * (surface.y + 8.0) / 25.0, surface.yz);
  gl_Position = u_viewProjection * world;
}
)";

const char* const kSceneFragment = R"(
precision highp float;
precision highp int;

in vec3 v_world;
in vec3 v_normal;
in vec2 v_uv;
flat in float v_layer;
flat in vec3 v_albedo;
flat in float v_alpha;
flat in vec3 v_glow;
flat in vec3 v_surface;

// SPOT_LIGHTS and POINT_LIGHTS come defined: the draw's lights, spot lights first.
#define LIGHTS (SPOT_LIGHTS + POINT_LIGHTS)
#if LIGHTS > 0
#define LIGHT_SLOTS LIGHTS
#else
#define LIGHT_SLOTS 1
#endif

uniform vec3 u_cameraPosition;
uniform vec3 u_ambient;
uniform vec4 u_lightPosition[LIGHT_SLOTS];   // xyz, 1 / range squared
uniform vec3 u_lightColor[LIGHT_SLOTS];      // rgb * intensity, linear
uniform vec3 u_lightDirection[LIGHT_SLOTS];  // spot lights: where the cone points
uniform vec4 u_lightCone[LIGHT_SLOTS];       // spot lights: the soft edge's and the hot spot's ramps (scale, offset)
uniform vec2 u_lightOpen[LIGHT_SLOTS];       // spot slots: how much of the light the house's openness lets through, a + b * open
uniform vec3 u_fogColor;                    // linear
uniform vec2 u_fogRange;                    // start, 1 / (end - start)
uniform vec2 u_pixelToUv;                   // 1 / the view's size in pixels
uniform float u_vignette;
uniform float u_grainSteps;                 // film grain in 8-bit steps
uniform float u_time;
uniform mediump sampler2DArray u_materials;  // a layer per material: the colour's factor, halved
uniform mediump sampler3D u_occlusion;       // how open each spot of the house is, baked from its static meshes
uniform vec3 u_occlusionScale;               // world position to the occlusion's texture coordinates
uniform vec3 u_occlusionOffset;

out vec4 fragColor;

float hash(vec2 p) {
  vec3 q = fract(vec3(p.xyx) * 0.1031);
  q += dot(q, q.yzx + 33.33);
  return fract((q.x + q.y) * q.z);
}

vec3 N, V;
vec3 diffuse = vec3(0.0), shine = vec3(0.0);
float sheen;

// Schlick's stand-in for pow(c, n) in a highlight: a division instead of a logarithm and an exponential.
float highlight(float c, float n) { return c / (n - n * c + c); }

// A light's falloff: smooth to nothing at its range, brightest near it.
void addLight(int i, vec3 L, float strength) {
  vec3 radiance = u_lightColor[i] * strength;
  float ndl = max(dot(N, L), 0.0);
  diffuse += radiance * (ndl + sheen);
#ifdef SPECULAR
  vec3 H = normalize(L + V);
  shine += radiance * (ndl * v_surface.x * highlight(max(dot(N, H), 0.0), v_surface.y));
#endif
}

float falloff(int i, out vec3 L) {
  vec3 toLight = u_lightPosition[i].xyz - v_world;
  float d2 = dot(toLight, toLight);
  L = toLight * inversesqrt(max(d2, 1e-8));
  float x2 = min(d2 * u_lightPosition[i].w, 1.0);
  float window = 1.0 - x2 * x2;
  return window * window / (1.0 + 25.0 * x2);
}

void main() {
  vec3 toCamera = u_cameraPosition - v_world;
  float distance = length(toCamera);
  V = toCamera / max(distance, 1e-4);
  N = normalize(v_normal);
  if (!gl_FrontFacing) N = -N;

  vec3 albedo = v_albedo;
#ifdef DETAIL
  albedo *= 2.0 * texture(u_materials, vec3(v_uv, v_layer)).rgb;
#endif
  // Corners, the floor under furniture and the inside of cupboards get less of the house's dim light;
  // the torch, shone straight in, loses less of its own.
  float open = texture(u_occlusion, (v_world + N * OCCLUSION_OFFSET) * u_occlusionScale + u_occlusionOffset).r;
  diffuse = u_ambient * (0.7 + 0.3 * N.y) * open;
  float rim = 1.0 - max(dot(N, V), 0.0);
  sheen = v_surface.z * rim * rim * rim * 0.5;

  // A torch's beam: a soft edge, and a hot spot in the middle over a dimmer spill. A spot slot takes a
  // point light too: its ramps flat at 1 and 0.5 make the beam's factor exactly 1, its a, b are 0, 1.
  for (int i = 0; i < SPOT_LIGHTS; ++i) {
    vec3 L;
    float strength = falloff(i, L);
    float along = dot(-L, u_lightDirection[i]);
    vec2 t = clamp(along * u_lightCone[i].xz + u_lightCone[i].yw, 0.0, 1.0);
    vec2 s = t * t * (3.0 - 2.0 * t);
    addLight(i, L, strength * s.x * (0.6 + 0.8 * s.y) * (u_lightOpen[i].x + u_lightOpen[i].y * open));
  }
  for (int i = SPOT_LIGHTS; i < LIGHTS; ++i) {
    vec3 L;
    float strength = falloff(i, L);
    addLight(i, L, strength * open);
  }

  vec3 color = albedo * diffuse + shine;
  float depth = max(distance - u_fogRange.x, 0.0) * u_fogRange.y;
#ifdef SMOOTH_FOG
  float fog = 1.0 - exp(-4.0 * depth * depth);
#else
  float fog = min(depth, 1.0);
#endif
  color = mix(color, u_fogColor, fog);
  color += v_glow * (1.0 - 0.75 * fog);  // glow carries through the dark further

  color = color * (1.0 + color / 4.0) / (1.0 + color);  // soft shoulder, white at 2
  color = sqrt(color);
#ifdef VIGNETTE
  color *= 1.0 - u_vignette * smoothstep(0.25, 0.75, length(gl_FragCoord.xy * u_pixelToUv - 0.5));
#endif
#ifdef FILM_GRAIN
  // Also hides banding in the dark gradients.
  color += (hash(gl_FragCoord.xy + fract(u_time * 7.13) * 517.0) - 0.5) * (2.0 * u_grainSteps / 255.0);
#endif
  fragColor = vec4(color, v_alpha);
}
)";

// The occlusion queries' boxes: the scene's vertex shader and no colour.
const char* const kDepthFragment = R"(
precision mediump float;
out vec4 fragColor;
void main() { fragColor = vec4(0.0); }
)";

// The benchmark's yardstick: the surface's own colour, nothing lit.
const char* const kFlatFragment = R"(
precision mediump float;
flat in vec3 v_albedo;
flat in float v_alpha;
out vec4 fragColor;
void main() { fragColor = vec4(sqrt(v_albedo), v_alpha); }
)";

}  // namespace dh::shaders
