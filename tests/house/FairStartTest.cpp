// The house gives a fair start: no monster stands within its chase range (and a little more) of a spot
// where the player wakes, of a bucket, or of the first room's document and money bag, so that waking in
// any bed and fetching what the first minutes need draws no chase.
#include <gtest/gtest.h>

#include <fstream>
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/house/LoadedHouse.h"

namespace {

constexpr float kLeeway = 2;     // metres beyond the chase range: room to look around and step aside
constexpr float kFloorBand = 2;  // a monster this close in height stands on the same floor

struct Spot {
  std::string what;
  dh::Vec3 at;
};

class FairStart : public dh::test::LoadedHouse {
 protected:
  // Where each bed's wake-up leaves the body standing: the last key of its animation.
  static std::vector<Spot> wakeSpots() {
    std::ifstream in(DH_SOURCE_DIR "/scenes/house.json");
    const nlohmann::json scene = nlohmann::json::parse(in);
    std::vector<Spot> spots;
    for (const auto& o : scene.at("objects"))
      if (o.at("name") == "Cube.066")
        for (const auto& state : o.at("animator").at("states")) {
          const auto& at = state.at("tracks").at(0).at("keys").back().at(1);
          spots.push_back({state.at("name"), dh::Vec3(at[0].get<float>(), at[1].get<float>(), at[2].get<float>())});
        }
    return spots;
  }
};

TEST_F(FairStart, NoMonsterIsWithinChaseRangeOfAWakeSpotABucketOrTheFirstFinds) {
  dh::Runtime& rt = sim->runtime();
  std::vector<Spot> spots = wakeSpots();
  ASSERT_EQ(spots.size(), 6u);
  for (const char* tag : {"Kova1", "Kova2", "Kova3", "Kova5", "KovaM"}) {
    ASSERT_NE(rt.findByTag(tag), nullptr) << tag;
    spots.push_back({tag, rt.findByTag(tag)->position()});
  }
  for (const char* name : {"Belge1", "ParaCantasi1"}) spots.push_back({name, rt.findObject(name)->position()});

  for (int n = 1; n <= 24; ++n) {
    const dh::Object* m = rt.findByTag("Korku" + std::to_string(n));
    ASSERT_NE(m, nullptr) << n;
    const int group = (n > 3) + (n > 8) + (n > 12) + (n > 16) + (n > 20) + 1;
    const std::string controller = "KorkuTakip" + (group == 1 ? std::string() : std::to_string(group));
    const float range = std::stof(sim->get(m->path() + "/" + controller + ".locking"));
    for (const Spot& s : spots) {
      if (std::abs(s.at.y - m->position().y) >= kFloorBand) continue;
      EXPECT_GT(glm::distance(s.at, m->position()), range + kLeeway) << m->path() << " near " << s.what;
    }
  }
}

}  // namespace
