#pragma once
// Values in the binary form Godot 3's File.get_var() reads back natively (a length, then the value's
// type and data, little-endian), so that a script there loads a whole vertex array in one call instead
// of parsing text.
#include <cstdint>
#include <ostream>
#include <span>

#include <glm/glm.hpp>

namespace dh::peer {

class VariantWriter {
 public:
  explicit VariantWriter(std::ostream& out) : out_(out) {}

  void ints(std::span<const int> values) { pool(kIntArray, values.size(), values.data(), values.size_bytes()); }
  void reals(std::span<const float> values) { pool(kRealArray, values.size(), values.data(), values.size_bytes()); }
  void bytes(std::span<const std::uint8_t> values) {
    pool(kByteArray, values.size(), values.data(), values.size_bytes());
  }
  void vec2s(std::span<const glm::vec2> values) {
    pool(kVector2Array, values.size(), values.data(), values.size_bytes());
  }
  void vec3s(std::span<const glm::vec3> values) {
    pool(kVector3Array, values.size(), values.data(), values.size_bytes());
  }
  void colors(std::span<const glm::vec4> values) {
    pool(kColorArray, values.size(), values.data(), values.size_bytes());
  }

 private:
  // Godot 3's Variant::Type numbers of the pooled arrays.
  static constexpr std::uint32_t kByteArray = 20, kIntArray = 21, kRealArray = 22, kVector2Array = 24,
                                 kVector3Array = 25, kColorArray = 26;
  static_assert(sizeof(glm::vec3) == 12 && sizeof(glm::vec4) == 16, "glm vectors are packed floats");

  void word(std::uint32_t v) {
    const unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                                static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
    out_.write(reinterpret_cast<const char*>(b), 4);
  }
  // The record: its length, the type, the element count, the data padded to whole words. Floats and
  // ints are written as this machine holds them (little-endian, as Godot's file format is).
  void pool(std::uint32_t type, std::size_t count, const void* data, std::size_t size) {
    const std::size_t padded = (size + 3) / 4 * 4;
    word(static_cast<std::uint32_t>(8 + padded));
    word(type);
    word(static_cast<std::uint32_t>(count));
    out_.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    static constexpr char kZeros[4] = {};
    out_.write(kZeros, static_cast<std::streamsize>(padded - size));
  }

  std::ostream& out_;
};

}  // namespace dh::peer
