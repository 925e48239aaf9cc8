#pragma once
// Strict reading of one UI component's JSON: every key must be known and of the right type, and every
// error names the component and key ("text.size: expected a number"). The engine adds file and object.
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "platform/Math.h"

namespace dh::ui {

class ComponentReader {
 public:
  // Throws std::runtime_error when `value` is not an object or holds a key outside `keys`.
  ComponentReader(const nlohmann::json& value, std::string component, std::initializer_list<const char*> keys);

  bool has(const char* key) const { return value_.contains(key); }
  float number(const char* key, float fallback) const;
  bool boolean(const char* key, bool fallback) const;
  std::string string(const char* key, const std::string& fallback) const;
  Vec2 vec2(const char* key, Vec2 fallback) const;
  Color color(const char* key, Color fallback) const;

  // One of a fixed set of names, e.g. {{"left", Align::Left}, ...}.
  template <class E>
  E choice(const char* key, std::initializer_list<std::pair<const char*, E>> names, E fallback) const {
    if (!has(key)) return fallback;
    const std::string s = string(key, "");
    std::string known;
    for (const auto& [name, e] : names) {
      if (s == name) return e;
      known += known.empty() ? name : std::string(", ") + name;
    }
    fail(key, "\"" + s + "\" is none of " + known);
  }

 private:
  [[noreturn]] void fail(const char* key, const std::string& what) const;
  float numberAt(const nlohmann::json& v, const char* key, const char* expected) const;

  const nlohmann::json& value_;
  std::string component_;
};

}  // namespace dh::ui
