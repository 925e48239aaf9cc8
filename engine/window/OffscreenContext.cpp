/*
 * Brings up a surfaceless EGL display, picks a config, then creates an OpenGL ES 3 context and
 * makes it current; a step that fails writes its reason and returns null. Once the object exists,
 * an early return runs its destructor, which releases what was made so far and puts the earlier
 * context back.
 */
#include "engine/window/OffscreenContext.h"

#include <cstdio>

#include <EGL/egl.h>
#include <EGL/eglext.h>

namespace dh {

namespace {

std::string eglFailure(const char* step) {
  char code[16];
  // eglGetError reports the latest EGL call and resets the code, so this has to run before any
  // other EGL call follows the failed one.
  std::snprintf(code, sizeof code, "0x%04x", static_cast<unsigned>(eglGetError()));
  return std::string(step) + " failed (EGL error " + code + ")";
}

}  // namespace

std::unique_ptr<OffscreenContext> OffscreenContext::create(std::string& error) {
  auto getPlatformDisplay =
      reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
  if (getPlatformDisplay == nullptr) {
    error = "EGL has no eglGetPlatformDisplayEXT";
    return nullptr;
  }
  EGLDisplay display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  if (display == EGL_NO_DISPLAY) {
    error = eglFailure("surfaceless display");
    return nullptr;
  }
  if (eglInitialize(display, nullptr, nullptr) != EGL_TRUE) {
    error = eglFailure("eglInitialize");
    return nullptr;
  }
  std::unique_ptr<OffscreenContext> result(new OffscreenContext());
  result->display_ = display;
  // Recorded before eglMakeCurrent below replaces them; the destructor needs all four to restore
  // the earlier state.
  result->previous_ = {eglGetCurrentDisplay(), eglGetCurrentSurface(EGL_DRAW), eglGetCurrentSurface(EGL_READ),
                       eglGetCurrentContext()};

  const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES3_BIT, EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
                                     EGL_NONE};
  EGLConfig config = nullptr;
  EGLint configs = 0;
  // eglChooseConfig also succeeds when nothing matches, so the count is tested as well.
  if (eglChooseConfig(display, configAttributes, &config, 1, &configs) != EGL_TRUE || configs == 0) {
    error = eglFailure("eglChooseConfig (OpenGL ES 3)");
    return nullptr;
  }
  if (eglBindAPI(EGL_OPENGL_ES_API) != EGL_TRUE) {
    error = eglFailure("eglBindAPI");
    return nullptr;
  }
  const EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
  EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
  if (context == EGL_NO_CONTEXT) {
    error = eglFailure("eglCreateContext (OpenGL ES 3.0)");
    return nullptr;
  }
  result->context_ = context;
  if (eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context) != EGL_TRUE) {
    error = eglFailure("eglMakeCurrent with no surface");
    return nullptr;
  }
  return result;
}

OffscreenContext::~OffscreenContext() {
  if (display_ == nullptr) return;
  // EGL only marks a current context for deletion, so it is released first and the destroy can
  // then take effect.
  eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  if (context_ != nullptr) eglDestroyContext(display_, context_);
  // The display stays initialised to the end of the process: eglTerminate unloads Mesa's driver, and
  // the leak checker then reports the driver's own allocations as leaks from an unknown module.
  if (previous_.context != EGL_NO_CONTEXT) {
    eglMakeCurrent(previous_.display, previous_.draw, previous_.read, previous_.context);
  } else {
    // Nothing was current before, so the thread's EGL state is dropped instead of restored.
    eglReleaseThread();
  }
}

}  // namespace dh
