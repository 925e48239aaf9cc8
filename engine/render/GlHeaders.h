#pragma once
// One place that pulls in OpenGL ES 3.0. The same calls serve GLES 3 through EGL, desktop GL 3.3 core
// (Mesa accepts "#version 300 es" there) and WebGL2 under emscripten.
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GLES3/gl3.h>
