#pragma once
// On-screen widgets. UI objects are scene objects under a canvas; their positions are screen pixels
// (x to the right, y upwards from the bottom-left corner of the screen).
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "platform/Math.h"

namespace dh {

class Image {
 public:
  virtual ~Image() = default;
  virtual Color color() const = 0;
  virtual void setColor(Color c) = 0;
  virtual bool enabled() const = 0;
  virtual void setEnabled(bool enabled) = 0;
};

// One laid-out character of a text label: its four corners (bottom-left, top-left, top-right,
// bottom-right) in the label's local pixels and the RGBA bytes of its four vertices.
struct Glyph {
  bool visible = true;
  std::array<Vec2, 4> corners{};
  std::array<std::array<std::uint8_t, 4>, 4> colors{};
};

class TextLabel {
 public:
  virtual ~TextLabel() = default;
  virtual const std::string& text() const = 0;
  virtual void setText(const std::string& text) = 0;
  // Lays the text out again: every glyph's corners and vertex colours are fresh.
  virtual std::span<Glyph> relayout() = 0;
  // A point of the label's local pixels in screen pixels.
  virtual Vec2 toScreen(Vec2 local) const = 0;
  // Hands the glyphs' current vertex colours to what draws the label.
  virtual void commitColors() = 0;
};

class Toggle {
 public:
  virtual ~Toggle() = default;
  virtual bool isOn() const = 0;
  // A change of state runs the toggle's bound operation, as a press would.
  virtual void setIsOn(bool on) = 0;
};

class Slider {
 public:
  virtual ~Slider() = default;
  virtual float value() const = 0;
  // Clamped to the slider's range; a change runs the value-changed handlers.
  virtual void setValue(float v) = 0;
  virtual void onValueChanged(std::function<void(float)> handler) = 0;
};

// The rectangle of a UI object.
class ScreenRect {
 public:
  virtual ~ScreenRect() = default;
  virtual Vec2 anchoredPosition() const = 0;
  virtual void setAnchoredPosition(Vec2 p) = 0;
  virtual Vec3 position() const = 0;  // pivot in screen pixels
  virtual void setPosition(Vec3 p) = 0;
  virtual Vec2 size() const = 0;
  // A rectangle that fills its parent keeps filling it.
  virtual void setSize(Vec2 size) = 0;
  // Mirrored, the rectangle takes its place from the other side of its parent (anchor, pivot and offset
  // reflected across): a layout the other way round, such as the HUD for the left hand. What lies
  // inside it keeps its own places.
  virtual void setMirrored(bool mirrored) = 0;
};

// The fixed on-screen joystick: values in [-1, 1]; a handle range of 0 keeps the drawn handle centred.
class Joystick {
 public:
  virtual ~Joystick() = default;
  virtual float horizontal() const = 0;
  virtual float vertical() const = 0;
  virtual float handleRange() const = 0;
  virtual void setHandleRange(float range) = 0;
};

}  // namespace dh
