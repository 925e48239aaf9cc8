#pragma once
// UTF-8 text to code points, as the labels lay it out.
#include <string_view>
#include <vector>

namespace dh::ui {

// Malformed bytes each become U+FFFD, so that a bad string still shows where it went wrong.
std::vector<char32_t> decodeUtf8(std::string_view text);

}  // namespace dh::ui
