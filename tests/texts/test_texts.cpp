// The language tables the menu fills its labels from: every label complete in all six
// languages, drawable with the font atlas, and the two scrolling stories long enough.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

const std::array<std::string, 6> kLanguages{"ENG", "TR", "DE", "ES", "FR", "PO"};

// Texts that are the same word in English and another language on purpose: the title,
// the language names (each shown in itself), words the languages share and keys as keyboards print them.
const std::set<std::string> kSameAsEnglish{"DREADHOUSE", "English",   "Türkçe", "Deutsch", "Español",
                                           "Français",   "Português", "Normal", "Options", "Documents",
                                           "Impossible", "No",        "Esc"};

// Beyond Latin-1 and Latin Extended-A the atlas also bakes these typographic marks.
const std::set<char32_t> kTypographic{U'…', U'’', U'“', U'”', U'–', U'—'};

const json& labels() {
  static const json table = [] {
    std::ifstream in(DREADHOUSE_LABELS_FILE);
    if (!in) throw std::runtime_error("cannot open " DREADHOUSE_LABELS_FILE);
    return json::parse(in);
  }();
  return table;
}

const json& label(const std::string& id) {
  for (const json& l : labels())
    if (l.at("id") == id) return l;
  throw std::out_of_range("no label " + id);
}

// Strict UTF-8 decoding: overlong forms, surrogates and stray bytes are faults.
std::vector<char32_t> codepoints(const std::string& s) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < s.size();) {
    const auto lead = static_cast<unsigned char>(s[i]);
    const int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || i + extra >= s.size()) throw std::invalid_argument("bad UTF-8 lead or cut sequence");
    char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
      const auto b = static_cast<unsigned char>(s[i + k]);
      if ((b & 0xC0) != 0x80) throw std::invalid_argument("bad UTF-8 continuation");
      cp = (cp << 6) | (b & 0x3F);
    }
    static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMin[extra] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)
      throw std::invalid_argument("bad UTF-8 value");
    out.push_back(cp);
    i += extra + 1;
  }
  return out;
}

size_t words(const std::string& s) {
  std::istringstream in(s);
  return std::distance(std::istream_iterator<std::string>(in), std::istream_iterator<std::string>());
}

}  // namespace

TEST(LabelTable, EveryLabelHasAnIdAPlaceAndSixTexts) {
  ASSERT_TRUE(labels().is_array());
  ASSERT_FALSE(labels().empty());
  for (const json& l : labels()) {
    ASSERT_TRUE(l.is_object()) << l;
    std::set<std::string> expected{"id", "where"};
    expected.insert(kLanguages.begin(), kLanguages.end());
    std::set<std::string> keys;
    for (const auto& [key, value] : l.items()) {
      keys.insert(key);
      EXPECT_TRUE(value.is_string()) << key << " of " << l.value("id", "?");
    }
    EXPECT_EQ(keys, expected) << l.value("id", "?");
    EXPECT_FALSE(l.value("where", "").empty()) << l.value("id", "?");
  }
}

TEST(LabelTable, IdsAreUniqueDottedNames) {
  const std::regex shape("[a-z]+(\\.[a-z0-9_]+)+");
  std::set<std::string> seen;
  for (const json& l : labels()) {
    const std::string id = l.at("id");
    EXPECT_TRUE(std::regex_match(id, shape)) << id;
    EXPECT_TRUE(seen.insert(id).second) << "duplicate id " << id;
  }
}

TEST(LabelTable, NoTextIsEmptyOrCarriesStraySpace) {
  for (const json& l : labels())
    for (const auto& lang : kLanguages) {
      const std::string t = l.at(lang);
      const std::string where = l.at("id").get<std::string>() + " " + lang;
      ASSERT_FALSE(t.empty()) << where;
      EXPECT_FALSE(std::isspace(static_cast<unsigned char>(t.front()))) << where;
      EXPECT_FALSE(std::isspace(static_cast<unsigned char>(t.back()))) << where;
      for (const char* stray : {"  ", " \n", "\n ", "\n\n\n", "\t", "\r"})
        EXPECT_EQ(t.find(stray), std::string::npos) << where << " holds a stray space or break";
    }
}

TEST(LabelTable, TranslationsAreNotLeftInEnglish) {
  for (const json& l : labels()) {
    const std::string english = l.at("ENG");
    if (kSameAsEnglish.count(english)) continue;
    for (const auto& lang : kLanguages) {
      if (lang == "ENG") continue;
      EXPECT_NE(l.at(lang).get<std::string>(), english) << l.at("id") << " " << lang;
    }
  }
}

TEST(LabelTable, EveryLanguageHasTheSameLineBreaks) {
  for (const json& l : labels()) {
    const auto breaks = [&](const std::string& lang) {
      const std::string t = l.at(lang);
      return std::count(t.begin(), t.end(), '\n');
    };
    for (const auto& lang : kLanguages) EXPECT_EQ(breaks(lang), breaks("ENG")) << l.at("id") << " " << lang;
  }
}

TEST(LabelTable, EveryCharacterIsInTheFontAtlas) {
  for (const json& l : labels())
    for (const auto& lang : kLanguages) {
      std::vector<char32_t> cps;
      ASSERT_NO_THROW(cps = codepoints(l.at(lang))) << l.at("id") << " " << lang;
      for (char32_t c : cps) {
        const bool printable = c == U'\n' || (c >= 0x20 && c <= 0x7E) || (c >= 0xA0 && c <= 0x17F);
        EXPECT_TRUE(printable || kTypographic.count(c))
            << l.at("id") << " " << lang << " has U+" << std::hex << static_cast<unsigned>(c);
      }
    }
}

// A Turkish sentence of any length spelled without ı, İ, ş, Ş, ğ or Ğ has lost its letters
// somewhere on the way (an ASCII-only keyboard, a Latin-1 conversion).
TEST(LabelTable, LongTurkishTextsUseTurkishLetters) {
  const std::set<char32_t> turkish{U'ı', U'İ', U'ş', U'Ş', U'ğ', U'Ğ'};
  for (const json& l : labels()) {
    const auto cps = codepoints(l.at("TR"));
    if (cps.size() < 40) continue;
    EXPECT_TRUE(std::any_of(cps.begin(), cps.end(), [&](char32_t c) { return turkish.count(c) > 0; })) << l.at("id");
  }
  for (const char* id : {"story.intro", "story.ending"}) {
    const auto cps = codepoints(label(id).at("TR"));
    for (char32_t c : {U'ı', U'ş', U'ğ', U'ü', U'ö', U'ç'})
      EXPECT_NE(std::count(cps.begin(), cps.end(), c), 0) << id << " lacks U+" << std::hex << static_cast<unsigned>(c);
  }
}

// The stories scroll at 50 px/s; about a minute of text is 200 to 400 words in any language.
TEST(LabelTable, StoriesLastAboutAMinuteInEveryLanguage) {
  for (const char* id : {"story.intro", "story.ending"})
    for (const auto& lang : kLanguages) {
      const std::string t = label(id).at(lang);
      EXPECT_GE(words(t), 200u) << id << " " << lang;
      EXPECT_LE(words(t), 400u) << id << " " << lang;
      EXPECT_NE(t.find("\n\n"), std::string::npos) << id << " " << lang << " has no paragraphs";
    }
}
