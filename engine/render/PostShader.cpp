// Scales the 3-D view up to the output and finishes it: vignette, film grain, dithering.
#include "engine/render/ShaderSources.h"

namespace dh::shaders {

// Vertices 0, 1 and 2 get corners (0,0), (2,0) and (0,2), so clip positions (-1,-1), (3,-1) and
// (-1,3): the part on screen has v_uv running from 0 to 1.
const char* const kPostVertex = R"(#version 300 es
out vec2 v_uv;
void main() {
  // One triangle that covers the screen.
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  v_uv = corner;
  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The vignette leaves pixels within 0.25 of the centre alone and is near full strength in the
// corners, about 0.71 away. The grain adds one offset to all three channels, so it is grey; at
// u_grain 3 it spans about -3 to +3 steps of 255.
const char* const kPostFragment = R"(#version 300 es
precision highp float;
in vec2 v_uv;
uniform sampler2D u_scene;
uniform float u_vignette;  // 0 for none
uniform float u_grain;     // amplitude in 8-bit steps, 0 for none
uniform float u_time;
out vec4 fragColor;

float hash(vec2 p) {
  vec3 q = fract(vec3(p.xyx) * 0.1031);
  q += dot(q, q.yzx + 33.33);
  return fract((q.x + q.y) * q.z);
}

void main() {
  vec3 color = texture(u_scene, v_uv).rgb;
  vec2 centred = v_uv - 0.5;
  color *= 1.0 - u_vignette * smoothstep(0.25, 0.75, length(centred));
  if (u_grain > 0.0) color += (hash(gl_FragCoord.xy + fract(u_time * 7.13) * 517.0) - 0.5) * (2.0 * u_grain / 255.0);
  fragColor = vec4(clamp(color, 0.0, 1.0), 1.0);
}
)";

}  // namespace dh::shaders
