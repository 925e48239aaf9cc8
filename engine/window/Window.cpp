/*
 * Opens a GLFW window with the first context that can be had and feeds its mouse and keys into an
 * InputQueue. The callbacks run inside pollEvents(), reach their Window through GLFW's user
 * pointer and convert cursor positions before queueing them. The queue is held by reference, so it
 * must outlive the window. GLFW starts in open() and ends in the destructor, so only one Window
 * should exist at a time.
 */
#include "engine/window/Window.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include <GLFW/glfw3.h>

namespace dh {

namespace {

// glfwGetError clears the error as it reads it and gives a null description when there is none,
// hence the fallback text.
std::string lastGlfwError() {
  const char* description = nullptr;
  glfwGetError(&description);
  return description != nullptr ? description : "unknown GLFW error";
}

// A key outside the table gives none, and onKey then drops it.
std::optional<Key> keyOf(int glfwKey) {
  // clang-format off
  static constexpr std::array<std::pair<int, Key>, 17> kKeys{{
      {GLFW_KEY_W, Key::W}, {GLFW_KEY_A, Key::A}, {GLFW_KEY_S, Key::S}, {GLFW_KEY_D, Key::D},
      {GLFW_KEY_UP, Key::Up}, {GLFW_KEY_DOWN, Key::Down}, {GLFW_KEY_LEFT, Key::Left}, {GLFW_KEY_RIGHT, Key::Right},
      {GLFW_KEY_ESCAPE, Key::Escape}, {GLFW_KEY_E, Key::E}, {GLFW_KEY_SPACE, Key::Space},
      {GLFW_KEY_C, Key::C}, {GLFW_KEY_F, Key::F}, {GLFW_KEY_1, Key::Digit1}, {GLFW_KEY_2, Key::Digit2},
      {GLFW_KEY_3, Key::Digit3}, {GLFW_KEY_PAUSE, Key::Pause},
  }};
  // clang-format on
  for (const auto& [code, key] : kKeys) {
    if (code == glfwKey) return key;
  }
  return std::nullopt;
}

// The contexts to try, best first.
struct ContextChoice {
  int api;
  int major;
  int minor;
  // Asks for a forward-compatible core profile, which applies to desktop GL only.
  bool core;
};
constexpr std::array<ContextChoice, 2> kContexts{{
    {GLFW_OPENGL_ES_API, 3, 0, false},
    {GLFW_OPENGL_API, 3, 3, true},
}};

}  // namespace

std::unique_ptr<Window> Window::open(const WindowOptions& options, InputQueue& input, std::string& error) {
  if (glfwInit() != GLFW_TRUE) {
    error = "GLFW: " + lastGlfwError();
    return nullptr;
  }
  GLFWmonitor* monitor = options.fullscreen ? glfwGetPrimaryMonitor() : nullptr;
  int width = options.width;
  int height = options.height;
  if (monitor != nullptr) {
    // Taking the monitor's current mode keeps its resolution unchanged. With no primary monitor
    // the window opens at the size in the options, not fullscreen.
    const GLFWvidmode* mode = glfwGetVideoMode(monitor);
    width = mode->width;
    height = mode->height;
  }
  for (const ContextChoice& choice : kContexts) {
    // GLFW keeps hints from one window creation to the next, so each attempt starts from the
    // defaults.
    glfwDefaultWindowHints();
    glfwWindowHint(GLFW_RESIZABLE, GLFW_TRUE);
    // The 3-D view has a depth buffer of its own; without one here the scaling pass is faster.
    glfwWindowHint(GLFW_DEPTH_BITS, 0);
    glfwWindowHint(GLFW_STENCIL_BITS, 0);
    glfwWindowHint(GLFW_CLIENT_API, choice.api);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, choice.major);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, choice.minor);
    if (choice.core) {
      glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
      glfwWindowHint(GLFW_OPENGL_FORWARD_COMPAT, GLFW_TRUE);
    }
    GLFWwindow* handle = glfwCreateWindow(width, height, options.title.c_str(), monitor, nullptr);
    if (handle == nullptr) {
      // Kept only if the remaining choices fail too; a later success clears it, so the caller sees
      // the last failure.
      error = "GLFW window: " + lastGlfwError();
      continue;
    }
    std::unique_ptr<Window> window(new Window(handle, input));
    glfwMakeContextCurrent(handle);
    // One buffer swap per screen refresh. The interval belongs to the current context, so the
    // context is made current first.
    glfwSwapInterval(1);
    // Set before the callbacks, which dereference it. The Window lives on the heap, so this
    // address stays valid when the unique_ptr is moved to the caller.
    glfwSetWindowUserPointer(handle, window.get());
    glfwSetCursorPosCallback(handle, onCursor);
    glfwSetMouseButtonCallback(handle, onButton);
    glfwSetKeyCallback(handle, onKey);
    error.clear();
    return window;
  }
  // No Window was made whose destructor could shut GLFW down, so it is done here.
  glfwTerminate();
  return nullptr;
}

Window::~Window() {
  glfwDestroyWindow(handle_);
  glfwTerminate();
}

bool Window::shouldClose() const { return glfwWindowShouldClose(handle_) == GLFW_TRUE; }

void Window::pollEvents() { glfwPollEvents(); }

void Window::swapBuffers() { glfwSwapBuffers(handle_); }

glm::ivec2 Window::framebufferSize() const {
  glm::ivec2 size{0};
  glfwGetFramebufferSize(handle_, &size.x, &size.y);
  return size;
}

void Window::captureCursor(bool on) {
  glfwSetInputMode(handle_, GLFW_CURSOR, on ? GLFW_CURSOR_DISABLED : GLFW_CURSOR_NORMAL);
  // Raw motion acts only while the cursor is disabled, so the two modes are switched together.
  if (glfwRawMouseMotionSupported()) glfwSetInputMode(handle_, GLFW_RAW_MOUSE_MOTION, on ? GLFW_TRUE : GLFW_FALSE);
}

std::optional<PadState> Window::gamepad() const {
  for (int j = GLFW_JOYSTICK_1; j <= GLFW_JOYSTICK_LAST; ++j) {
    GLFWgamepadstate s;
    // A joystick without a gamepad mapping, or whose state cannot be read, is passed over and the
    // search goes on.
    if (glfwJoystickIsGamepad(j) == GLFW_TRUE && glfwGetGamepadState(j, &s) == GLFW_TRUE)
      return PadState{{s.axes[GLFW_GAMEPAD_AXIS_LEFT_X], s.axes[GLFW_GAMEPAD_AXIS_LEFT_Y]},
                      {s.axes[GLFW_GAMEPAD_AXIS_RIGHT_X], s.axes[GLFW_GAMEPAD_AXIS_RIGHT_Y]},
                      s.buttons[GLFW_GAMEPAD_BUTTON_A] == GLFW_PRESS,
                      s.buttons[GLFW_GAMEPAD_BUTTON_START] == GLFW_PRESS,
                      s.buttons[GLFW_GAMEPAD_BUTTON_LEFT_BUMPER] == GLFW_PRESS,
                      s.buttons[GLFW_GAMEPAD_BUTTON_RIGHT_BUMPER] == GLFW_PRESS};
  }
  return std::nullopt;
}

bool Window::away() const {
  return glfwGetWindowAttrib(handle_, GLFW_FOCUSED) == GLFW_FALSE ||
         glfwGetWindowAttrib(handle_, GLFW_ICONIFIED) == GLFW_TRUE;
}

// GLFW gives the cursor in window coordinates with y down, which may differ in scale from the
// framebuffer. With a 1280x720 window on a 2560x1440 framebuffer, (100, 20) becomes (200, 1400).
glm::vec2 Window::toFramebufferPixels(double x, double y) const {
  int windowWidth = 1, windowHeight = 1;
  glfwGetWindowSize(handle_, &windowWidth, &windowHeight);
  const glm::ivec2 pixels = framebufferSize();
  // The lower bound of 1 avoids a division by zero when the window has no size.
  const float sx = static_cast<float>(pixels.x) / static_cast<float>(std::max(windowWidth, 1));
  const float sy = static_cast<float>(pixels.y) / static_cast<float>(std::max(windowHeight, 1));
  return {static_cast<float>(x) * sx, static_cast<float>(windowHeight - y) * sy};
}

void Window::onCursor(GLFWwindow* w, double x, double y) {
  auto* self = static_cast<Window*>(glfwGetWindowUserPointer(w));
  self->input_.pointerMove(kMousePointer, self->toFramebufferPixels(x, y));
}

void Window::onButton(GLFWwindow* w, int button, int action, int) {
  if (button != GLFW_MOUSE_BUTTON_LEFT) return;
  auto* self = static_cast<Window*>(glfwGetWindowUserPointer(w));
  double x = 0, y = 0;
  // The button callback carries no position, so the cursor is asked for it.
  glfwGetCursorPos(w, &x, &y);
  const glm::vec2 p = self->toFramebufferPixels(x, y);
  action == GLFW_PRESS ? self->input_.pointerDown(kMousePointer, p) : self->input_.pointerUp(kMousePointer, p);
}

void Window::onKey(GLFWwindow* w, int key, int, int action, int) {
  const std::optional<Key> k = keyOf(key);
  if (!k || action == GLFW_REPEAT) return;
  auto* self = static_cast<Window*>(glfwGetWindowUserPointer(w));
  action == GLFW_PRESS ? self->input_.keyDown(*k) : self->input_.keyUp(*k);
}

}  // namespace dh
