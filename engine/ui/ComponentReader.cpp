/*
 * Checks one component's JSON and hands its values out by key. The constructor turns away unknown
 * keys, so a getter that finds its key absent can return the fallback knowing that no misspelt key
 * was passed over. Wrong types and numbers out of range end in fail, which throws, so the lines
 * after a check rely on it. The JSON is held by reference and must outlive the reader.
 */
#include "engine/ui/ComponentReader.h"

#include <stdexcept>

#include "engine/core/SceneNumber.h"

namespace dh::ui {

ComponentReader::ComponentReader(const nlohmann::json& value, std::string component,
                                 std::initializer_list<const char*> keys)
    : value_(value), component_(std::move(component)) {
  // Has to come before the loop: items() also walks an array, with its indices as keys, so [5]
  // would be reported as unknown key "0" and [] would pass.
  if (!value_.is_object()) throw std::runtime_error(component_ + ": expected an object");
  for (const auto& [key, v] : value_.items()) {
    bool known = false;
    for (const char* k : keys) known = known || key == k;
    if (!known) throw std::runtime_error(component_ + ": unknown key \"" + key + "\"");
  }
}

void ComponentReader::fail(const char* key, const std::string& what) const {
  throw std::runtime_error(component_ + "." + key + ": " + what);
}

// `expected` describes the whole value, not the element: "pos": [1, "a"] fails with "ui.pos:
// expected [x, y]".
float ComponentReader::numberAt(const nlohmann::json& v, const char* key, const char* expected) const {
  if (!v.is_number()) fail(key, std::string("expected ") + expected);
  const auto n = sceneFloat(v);
  if (!n) fail(key, "out of range (at most a million either way)");
  return *n;
}

float ComponentReader::number(const char* key, float fallback) const {
  return has(key) ? numberAt(value_.at(key), key, "a number") : fallback;
}

bool ComponentReader::boolean(const char* key, bool fallback) const {
  // Only an absent key gives the fallback; a key holding null is present and fails the type check.
  if (!has(key)) return fallback;
  const auto& v = value_.at(key);
  if (!v.is_boolean()) fail(key, "expected true or false");
  return v.get<bool>();
}

std::string ComponentReader::string(const char* key, const std::string& fallback) const {
  if (!has(key)) return fallback;
  const auto& v = value_.at(key);
  if (!v.is_string()) fail(key, "expected a string");
  return v.get<std::string>();
}

Vec2 ComponentReader::vec2(const char* key, Vec2 fallback) const {
  if (!has(key)) return fallback;
  const auto& v = value_.at(key);
  if (!v.is_array() || v.size() != 2) fail(key, "expected [x, y]");
  return {numberAt(v[0], key, "[x, y]"), numberAt(v[1], key, "[x, y]")};
}

Color ComponentReader::color(const char* key, Color fallback) const {
  if (!has(key)) return fallback;
  const auto& v = value_.at(key);
  if (!v.is_array() || v.size() != 4) fail(key, "expected [r, g, b, a]");
  const char* e = "[r, g, b, a]";
  return {numberAt(v[0], key, e), numberAt(v[1], key, e), numberAt(v[2], key, e), numberAt(v[3], key, e)};
}

}  // namespace dh::ui
