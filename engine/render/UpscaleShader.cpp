// Scaling the 3-D view up to the output: one triangle over the whole screen, sampling the smaller
// view with bilinear filtering (far cheaper than a filtered blit on a software rasteriser).
#include "engine/render/ShaderSources.h"

namespace dh::shaders {

const char* const kUpscaleVertex = R"(
out vec2 v_uv;
void main() {
  vec2 corner = vec2(float((gl_VertexID & 1) << 1), float(gl_VertexID & 2)) - 1.0;
  v_uv = corner * 0.5 + 0.5;
  gl_Position = vec4(corner, 0.0, 1.0);
}
)";

const char* const kUpscaleFragment = R"(
precision mediump float;
uniform sampler2D u_view;
in vec2 v_uv;
out vec4 fragColor;
void main() { fragColor = texture(u_view, v_uv); }
)";

}  // namespace dh::shaders
