// Scaling the 3-D view up to the output: a rectangle over the whole screen, sampling the smaller view
// with bilinear filtering (far cheaper than a filtered blit on a software rasteriser).
//
// Mesa's software rasteriser runs a pass like this on its fast path only when it sees a plain
// rectangle (two triangles of six vertices, not a strip) and a shader of nothing but 32-bit texture
// reads: the sampler is highp, as a lowp one (the default) makes its reads 16-bit.
#include "engine/render/ShaderSources.h"

namespace dh::shaders {

const char* const kUpscaleVertex = R"(
out vec2 v_uv;
const int kCorner[6] = int[6](0, 1, 2, 2, 1, 3);
void main() {
  int corner = kCorner[gl_VertexID];
  vec2 position = vec2(float((corner & 1) << 1), float(corner & 2)) - 1.0;
  v_uv = position * 0.5 + 0.5;
  gl_Position = vec4(position, 0.0, 1.0);
}
)";

const char* const kUpscaleFragment = R"(
precision mediump float;
uniform highp sampler2D u_view;
in vec2 v_uv;
out vec4 fragColor;
void main() { fragColor = texture(u_view, v_uv); }
)";

}  // namespace dh::shaders
