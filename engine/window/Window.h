#pragma once
// The game's window (GLFW 3.3) with an OpenGL ES 3 context, or desktop GL 3.3 core where ES is not
// offered. Its input goes into an InputQueue: the mouse as pointer -1 in framebuffer pixels, y up.
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include <optional>

#include "engine/window/InputQueue.h"
#include "engine/window/PadState.h"

struct GLFWwindow;

namespace dh {

struct WindowOptions {
  int width = 1280;
  int height = 720;
  bool fullscreen = false;  // the primary monitor at its current mode
  std::string title = "Dreadhouse";
};

class Window {
 public:
  // The window with its context current on this thread, or null with the reason in `error` (no display).
  static std::unique_ptr<Window> open(const WindowOptions& options, InputQueue& input, std::string& error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  bool shouldClose() const;
  void pollEvents();
  void swapBuffers();
  glm::ivec2 framebufferSize() const;
  // Hides the cursor and frees its motion from the window's edges (raw motion where offered), or gives
  // it back.
  void captureCursor(bool on);
  // The window has lost the focus or is minimised.
  bool away() const;
  // The first connected gamepad that GLFW has a mapping for, or none.
  std::optional<PadState> gamepad() const;

 private:
  Window(GLFWwindow* handle, InputQueue& input) : handle_(handle), input_(input) {}
  glm::vec2 toFramebufferPixels(double x, double y) const;
  static void onCursor(GLFWwindow* w, double x, double y);
  static void onButton(GLFWwindow* w, int button, int action, int mods);
  static void onKey(GLFWwindow* w, int key, int scancode, int action, int mods);

  GLFWwindow* handle_;
  InputQueue& input_;
};

}  // namespace dh
