#pragma once
// The house loaded on the main menu (the first-run pages behind), its map and a bot in it: what every
// play-through starts from.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tests/acceptance/Bot.h"
#include "tests/support/Sim.h"

namespace dh::bot {

struct House {
  static constexpr float kDt = 1.0f / 10;
  Sim sim{DH_SOURCE_DIR "/scenes/house.json"};
  std::optional<HouseMap> map;
  std::optional<Bot> bot;

  House() {
    sim.run("pref int Giris 1\nload");
    map.emplace(DH_SOURCE_DIR "/scenes/plan", &sim.runtime());
    bot.emplace(sim, *map, kDt);
  }
  Runtime& rt() { return sim.runtime(); }
  bool shown(const std::string& path) {
    Object* o = rt().findObject(path);
    return o && o->activeInHierarchy();
  }
  // The controls are the player's: the wake-up is over.
  bool inControl() { return shown("HUD/Stick") && shown("HUD/TouchField"); }
  std::vector<Object*> named(const std::function<bool(const std::string&)>& which) {
    std::vector<Object*> found;
    for (const auto& o : rt().objects())
      if (which(o->name())) found.push_back(o.get());
    return found;
  }
  // Play, the level whose button runs `levelOperation`, the story and into the house until the
  // wake-up hands over the controls.
  void start(const std::string& levelOperation = "MainMenu.VeryEasy") {
    ASSERT_TRUE(bot->press("MainMenu.StartButton"));
    ASSERT_TRUE(bot->press(levelOperation));
    ASSERT_TRUE(bot->press("MainMenu.GecButton"));
    bot->idle(1);
    ASSERT_TRUE(bot->press("MainMenu.GecButton2"));
    ASSERT_TRUE(bot->waitFor([&] { return inControl(); }, 20)) << bot->journal();
  }
};

}  // namespace dh::bot
