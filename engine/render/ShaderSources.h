#pragma once
// GLSL ES 3.00 sources of the renderer's programs (they compile as WebGL2 too). The scene's come
// without their #version line: SceneRenderer puts it first, with the effects it compiles in.

namespace dh::shaders {

// Vertex attribute slots of the scene program (the SceneVertex layout).
enum SceneAttribute : unsigned { kPosition = 0, kNormal = 1, kUv = 2, kColor = 3, kGlow = 4 };
constexpr int kMaxLights = 8;

extern const char* const kSceneVertex;
extern const char* const kSceneFragment;
extern const char* const kDepthFragment;
extern const char* const kFlatFragment;
extern const char* const kUpscaleVertex;
extern const char* const kUpscaleFragment;
extern const char* const kUiVertex;
extern const char* const kUiFragment;

}  // namespace dh::shaders
