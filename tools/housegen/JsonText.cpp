/*
 * Writes a JSON value as text by recursion, trying each value on one line first and breaking it
 * into one entry per line only when it is too wide.
 */
#include "JsonText.h"

namespace dh::housegen {
namespace {

constexpr size_t kLineWidth = 110;

void write(const Json& v, int indent, std::string& out) {
  const std::string flat = v.dump(-1, ' ', false);
  // At indent 2, 108 characters still fit and 109 break. The key before a value is not counted,
  // and a long string or number stays whole.
  if (!v.is_structured() || v.empty() || flat.size() + indent <= kLineWidth) {
    out += flat;
    return;
  }
  const std::string pad(indent + 1, ' ');
  out += v.is_array() ? "[\n" : "{\n";
  bool first = true;
  for (auto it = v.begin(); it != v.end(); ++it) {
    if (!first) out += ",\n";
    first = false;
    out += pad;
    if (v.is_object()) out += Json(it.key()).dump() + ": ";
    write(it.value(), indent + 1, out);
  }
  out += "\n" + std::string(indent, ' ') + (v.is_array() ? "]" : "}");
}

}  // namespace

std::string jsonText(const Json& value) {
  std::string out;
  write(value, 0, out);
  out += "\n";
  return out;
}

}  // namespace dh::housegen
