#include "engine/ui/Font.h"

#include <stb_truetype.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/sys/Sys.h"

namespace dh::ui {

namespace {

// Latin-1 and Latin Extended-A hold every letter of the game's languages; the rest is typography
// translators use (ellipsis, curly quotes, dashes) and the euro sign.
struct CodeRange {
  int first, count;
};
constexpr CodeRange kRanges[] = {{0x20, 0x5F}, {0xA0, 0xE0}};
int kExtras[] = {0x2013, 0x2014, 0x2018, 0x2019, 0x201A, 0x201C, 0x201D, 0x201E, 0x2022, 0x2026, 0x20AC, 0xFFFD};
constexpr int kPadding = 2;  // keeps neighbours apart under linear filtering

std::atomic<std::uint64_t> nextAtlasVersion{1};

// The whole file in one read: copying it a character at a time took as long as rendering the glyphs.
std::string readFont(const std::string& path) {
  std::string data, error;
  if (sys::readFile(path, data, error) != sys::ReadState::read) throw std::runtime_error("cannot read font " + path);
  return data;
}

}  // namespace

Font::Font(const std::string& ttfPath) {
  const std::string file = readFont(ttfPath);
  const auto* data = reinterpret_cast<const unsigned char*>(file.data());
  stbtt_fontinfo info;
  if (!stbtt_InitFont(&info, data, stbtt_GetFontOffsetForIndex(data, 0)))
    throw std::runtime_error("not a TrueType font: " + ttfPath);

  const float scale = stbtt_ScaleForMappingEmToPixels(&info, kBakeEm);
  int ascent = 0, descent = 0, lineGap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
  ascent_ = ascent * scale;
  descent_ = -descent * scale;
  lineGap_ = lineGap * scale;

  std::vector<std::uint8_t> area(std::size_t(kAtlasSize) * kAtlasSize, 0);

  std::vector<stbtt_pack_range> ranges;
  std::vector<std::vector<stbtt_packedchar>> packed;
  for (const CodeRange& r : kRanges) {
    packed.emplace_back(r.count);
    ranges.push_back({STBTT_POINT_SIZE(kBakeEm), r.first, nullptr, r.count, packed.back().data(), 0, 0});
  }
  packed.emplace_back(std::size(kExtras));
  ranges.push_back({STBTT_POINT_SIZE(kBakeEm), 0, kExtras, int(std::size(kExtras)), packed.back().data(), 0, 0});

  stbtt_pack_context pack;
  if (!stbtt_PackBegin(&pack, area.data(), kAtlasSize, kAtlasSize, 0, kPadding, nullptr))
    throw std::runtime_error("cannot start the glyph atlas");
  const int fitted = stbtt_PackFontRanges(&pack, data, 0, ranges.data(), int(ranges.size()));
  stbtt_PackEnd(&pack);
  if (!fitted) throw std::runtime_error("the glyphs of " + ttfPath + " do not fit the atlas");

  // The packer fills the area from the top down: the atlas keeps the rows the glyphs take, and the
  // padding under the lowest, which the GPU then holds instead of the whole square (about a third).
  int rows = 0;
  for (const auto& range : packed)
    for (const stbtt_packedchar& c : range) rows = std::max<int>(rows, c.y1);
  atlas_.width = kAtlasSize;
  atlas_.height = std::min(rows + kPadding, kAtlasSize);
  atlas_.pixels.assign(area.begin(), area.begin() + std::ptrdiff_t(kAtlasSize) * atlas_.height);

  const float invX = 1.0f / float(atlas_.width), invY = 1.0f / float(atlas_.height);
  for (std::size_t r = 0; r < ranges.size(); ++r) {
    for (int i = 0; i < ranges[r].num_chars; ++i) {
      const char32_t cp = ranges[r].array_of_unicode_codepoints ? ranges[r].array_of_unicode_codepoints[i]
                                                                : ranges[r].first_unicode_codepoint_in_range + i;
      const stbtt_packedchar& c = packed[r][i];
      glyphs_[cp] = BakedGlyph{
          {c.xoff, c.yoff}, {c.xoff2, c.yoff2}, {c.x0 * invX, c.y0 * invY}, {c.x1 * invX, c.y1 * invY}, c.xadvance};
    }
  }
  atlas_.version = nextAtlasVersion++;
}

const BakedGlyph* Font::glyph(char32_t cp) const {
  auto it = glyphs_.find(cp);
  return it == glyphs_.end() ? nullptr : &it->second;
}

}  // namespace dh::ui
