#include "engine/sys/WebAddress.h"

#include <cstdio>

namespace dh::sys {

namespace {
bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }
bool visibleAscii(unsigned char c) { return c > 0x20 && c < 0x7f; }
}  // namespace

std::string refusedWebAddress(const std::string& address) {
  if (!startsWith(address, "http://") && !startsWith(address, "https://"))
    return "only http and https addresses are opened";
  if (address.size() > kLongestWebAddress) return "the address is longer than " + std::to_string(kLongestWebAddress);
  for (const char c : address)
    if (!visibleAscii(static_cast<unsigned char>(c)) || c == '"' || c == '\'' || c == '`')
      return "the address holds a space, a quote or a character outside printable ASCII";
  return {};
}

std::string printable(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    // Unsigned, or a byte from 0x80 up could be negative and print as more than two hex digits.
    const auto b = static_cast<unsigned char>(c);
    if (b >= 0x20 && b < 0x7f) {
      out += c;
    } else {
      // Room for the backslash, x, two digits and the terminator: byte 0x1B becomes \x1B.
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02X", b);
      out += hex;
    }
  }
  return out;
}

}  // namespace dh::sys
