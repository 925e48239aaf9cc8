#pragma once
// GLSL ES 3.00 sources of the renderer's programs (they compile as WebGL2 too).

namespace dh::shaders {

// Vertex attribute slots of the scene program (the SceneVertex layout).
enum SceneAttribute : unsigned { kPosition = 0, kNormal = 1, kGrain = 2, kColor = 3, kGlow = 4 };
constexpr int kMaxLights = 8;

extern const char* const kSceneVertex;
extern const char* const kSceneFragment;
extern const char* const kDepthFragment;
extern const char* const kPostVertex;
extern const char* const kPostFragment;
extern const char* const kUiVertex;
extern const char* const kUiFragment;

}  // namespace dh::shaders
