// What the game's scripts look for in the house is there: named objects, tags, and the wired lists
// with at least the entries the scripts index.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/house/LoadedHouse.h"

namespace {

// Asks the loaded house for what the scripts reach by name, by tag or by list index, so that a
// renamed or missing piece shows up here. numbered spells out runs such as yatak0 to yatak5, both
// ends included, and gives nothing when from exceeds to. The checks read text through sim->get and
// use EXPECT, so one failed comparison does not hide the next.
std::vector<std::string> numbered(const std::string& stem, int from, int to) {
  std::vector<std::string> out;
  for (int i = from; i <= to; ++i) out.push_back(stem + std::to_string(i));
  return out;
}

class HouseContents : public dh::test::LoadedHouse {};

TEST_F(HouseContents, WiredListsHoldEveryEntryTheScriptsUse) {
  // The numbers are lower bounds, so a longer list passes. A count is one more than the highest
  // index it serves: 54 entries cover 0 to 53.
  const std::pair<const char*, int> lists[] = {
      {"Raycasthit.Animatorler", 80},   {"Raycasthit.CekKontrol", 80},     {"Raycasthit.CekElKontrol", 80},
      {"Raycasthit.Dolap", 54},         {"Raycasthit.kontrol", 54},        {"Raycasthit.dolapelkontrol", 54},
      {"Raycasthit.Belgeler", 30},      {"Raycasthit.BelgeActive", 30},    {"Raycasthit.Belgekontrol", 30},
      {"Raycasthit.Paralar", 10},       {"Raycasthit.ParaActive", 10},     {"Raycasthit.Parakontrol", 10},
      {"Raycasthit.Anahtar", 6},        {"Raycasthit.YerFener", 5},        {"Raycasthit.Aktive", 13},
      {"Raycasthit.Sariİksir", 4},      {"Raycasthit.Kirmiziİksir", 4},    {"Raycasthit.Yesilİksir", 4},
      {"Raycasthit.SariKontrol", 4},    {"Raycasthit.KirmiziKontrol", 4},  {"Raycasthit.YesilKontrol", 4},
      {"Raycasthit.Saiksir", 4},        {"Raycasthit.Kiiksir", 4},         {"Raycasthit.Yeiksir", 4},
      {"Raycasthit.Minder", 6},         {"Raycasthit.yastikelkontrol", 7}, {"Raycasthit.Siyahkontrol", 4},
      {"Raycasthit.SiyahElKontrol", 4}, {"Raycasthit.yataksec", 6},        {"Raycasthit.KorkuAydinlatma", 24},
      {"Raycasthit.Aydinlatma", 5},
  };
  // len: answers with the length as text, hence the stoi.
  for (const auto& [field, atLeast] : lists)
    EXPECT_GE(std::stoi(sim->get(std::string("len:") + field)), atLeast) << field;
}

TEST_F(HouseContents, EveryNamedObjectAndTagIsThere) {
  // Names and tags are separate lookups and can differ in letter case: minder and ottoman here,
  // Minder and Ottoman among the tags. Kova4 is asked for by name, while Kova1, Kova2, Kova3 and
  // Kova5 are asked for by tag.
  std::vector<std::string> names = {"Cube.066", "Masa",     "Kilic",    "Sandalye", "Sandalye2", "KapiAnahtar",
                                    "Hortlak",  "Hortlak2", "Hortlak3", "Hortlak4", "Hortlak5",  "Kup",
                                    "Kup3",     "Kapak",    "Kapak2",   "Kova4",    "ElFener",   "FenerLambasi"};
  for (const auto& group : {numbered("Belge", 1, 30), numbered("ParaCantasi", 1, 10), numbered("kabus", 1, 11),
                            numbered("Carpma", 2, 5), numbered("Siyahkoltuk", 1, 4), numbered("KYastik", 1, 3),
                            numbered("Yastik", 1, 3), numbered("minder", 1, 6), numbered("ottoman", 1, 2)})
    names.insert(names.end(), group.begin(), group.end());
  // Shown or hidden, each name must resolve to exactly one object.
  for (const auto& n : names) EXPECT_NE(sim->get("active:" + n), "") << n;

  std::vector<std::string> tags = {"Karakter", "Belgeler", "Paralar", "KovaKapak", "Masa",
                                   "Kova1",    "Kova2",    "Kova3",   "Kova5",     "KovaM"};
  for (const auto& group : {numbered("dondolap", 1, 54), numbered("Korku", 1, 24), numbered("yatak", 0, 5),
                            numbered("Sariİksir", 1, 4), numbered("Kirmiziİksir", 1, 4), numbered("Yesilİksir", 1, 4),
                            numbered("Fener", 1, 5), numbered("SiyahYastik", 1, 4), numbered("EskiKoltuk", 1, 3),
                            numbered("Yastik", 1, 3), numbered("Ottoman", 1, 2), numbered("Minder", 1, 6)})
    tags.insert(tags.end(), group.begin(), group.end());
  // tag: switches the lookup from the object's name to its tag. A hidden object answers false,
  // which is not empty and so passes.
  for (const auto& t : tags) EXPECT_NE(sim->get("active:tag:" + t), "") << t;
}

TEST_F(HouseContents, BodyStartsInsideTheLowestFloorsBand) {
  const std::string pos = sim->get("pos:Cube.066");
  // The text is x y z: parsing starts after the first space and stof stops at the second, so 1 2.5
  // 3 gives 2.5.
  const float y = std::stof(pos.substr(pos.find(' ') + 1));
  // Both bounds are exclusive: a start at exactly 4.5 or 1.8 fails.
  EXPECT_LT(y, 4.5f);
  EXPECT_GT(y, 1.8f);
}

}  // namespace
