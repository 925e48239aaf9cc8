#pragma once
// Which addresses the game hands to a browser: http and https only, printable ASCII with no spaces or
// quotes (a real address has its other characters percent-encoded), and of a length browsers take.
#include <string>

namespace dh::sys {

constexpr std::size_t kLongestWebAddress = 2048;

// Why `address` is not opened, or empty when it may be.
std::string refusedWebAddress(const std::string& address);

// `text` with every byte outside printable ASCII written as \xHH, so a message never carries
// terminal escapes or direction overrides.
std::string printable(const std::string& text);

}  // namespace dh::sys
