// The house's HUD for each hand and each screen: the key hints at the buttons while the game is played
// by keys and mouse, the gamepad's buttons while by a gamepad, and none once the screen is touched; the left-handed
// layout and the stick's size and opacity stored and applied; nothing of the HUD over anything else or off the screen,
// on a 4:3 or a 16:9 window or a landscape phone, for either hand.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/play/InputRouter.h"
#include "engine/runtime/UiScene.h"
#include "game/Scripts/Diger/MainMenu.h"
#include "tests/support/Sim.h"

namespace dh {
namespace {

// What each key's hint reads, in English.
const std::map<Key, std::string> kKeyCaps = {{Key::Escape, "Esc"}, {Key::E, "E"},      {Key::C, "C"},     {Key::F, "F"},
                                             {Key::Digit1, "1"},   {Key::Digit2, "2"}, {Key::Digit3, "3"}};

const ui::Node* buttonOf(const ui::Node& hint) {
  for (const ui::Node* p = hint.parent(); p; p = p->parent())
    if (p->button()) return p;
  return nullptr;
}

bool isAbove(const ui::Node* above, const ui::Node* n) {
  for (const ui::Node* p = n->parent(); p; p = p->parent())
    if (p == above) return true;
  return false;
}

class Hud : public ::testing::Test {
 protected:
  // In play, past the wake-up, with every button and panel the HUD can show shown.
  void playWithEverythingShown(const std::string& prefs = "") {
    ASSERT_TRUE(sim.run("pref int Giris 1\n" + prefs +
                        "load\npress Menu/Play\npress Menu/Next\npress Menu/Story/Start\n"
                        "frames 330"));
    ASSERT_TRUE(sim.run(
        "set active:HUD/Drinks/Yellow true\nset active:HUD/Drinks/Red true\nset active:HUD/Drinks/Green true\n"
        "set active:HUD/LightOn true\nset active:HUD/Hand true\nset active:HUD/Rest true\n"
        "set active:HUD/KeyIcon true\nset active:HUD/BucketIcon true\nset active:HUD/DocumentCount true\n"
        "set active:HUD/MoneyCount true\nset active:HUD/PotionEffects/Yellow true\n"
        "set active:HUD/PotionEffects/Red true\nset active:HUD/PotionEffects/Green true\n"
        "set active:Raycasthit.Tanitim[0] true\nray Raycasthit.Kova 1\nframes 2\nexpect active:HUD/Hand == true"));
  }
  Object& object(const std::string& path) {
    Object* o = sim.runtime().findObject(path);
    if (!o) throw std::runtime_error("no object " + path);
    return *o;
  }
  ui::Node& node(const std::string& path) { return *static_cast<ui::Node*>(object(path).uiNode); }
  MainMenu& menu() { return *static_cast<MainMenu*>(sim.runtime().findScript(MainMenu::type())); }
  // The first key of the table that presses this button, if any does.
  std::optional<Key> keyOf(const ui::Node& button) {
    for (const KeyBinding& b : simGame().keys)
      for (const std::string& op : b.operations)
        if (plainName(op) == plainName(button.button()->op)) return b.key;
    return std::nullopt;
  }
  std::vector<ui::Node*> shownHints() {
    std::vector<ui::Node*> out;
    for (const auto& n : sim.ui().system().nodes())
      if (n->keyHint() && n->shown()) out.push_back(n.get());
    return out;
  }

  Sim sim{DH_SOURCE_DIR "/scenes/house.json"};
};

TEST_F(Hud, EveryKeyedButtonShowsItsKeyWhilePlayedByKeysAndNoneOnceTheScreenIsTouched) {
  playWithEverythingShown();
  std::map<const ui::Node*, const ui::Node*> hintOf;  // button -> its hint
  for (ui::Node* hint : shownHints()) {
    const ui::Node* button = buttonOf(*hint);
    ASSERT_NE(button, nullptr) << "a key hint lies on a button";
    const std::optional<Key> key = keyOf(*button);
    ASSERT_TRUE(key) << button->button()->op << " has a hint but no key";
    EXPECT_EQ(hint->text()->text(), kKeyCaps.at(*key)) << button->button()->op;
    hintOf[button] = hint;
  }
  for (const auto& n : sim.ui().system().nodes()) {
    if (n->button() && n->shown() && keyOf(*n)) {
      EXPECT_TRUE(hintOf.count(n.get())) << n->button()->op << " shows no key";
    }
  }
  EXPECT_EQ(hintOf.size(), 7u) << "pause, hand, sit, lamp and the three potions";

  const std::size_t shapes = sim.ui().system().buildDrawList({1280, 720}).shapes.size();
  ASSERT_TRUE(sim.run("pointer 0 down 640 360\npointer 0 up\nframes 1"));
  EXPECT_TRUE(shownHints().empty()) << "a touch hides them";
  EXPECT_EQ(sim.ui().system().buildDrawList({1280, 720}).shapes.size(), shapes - hintOf.size()) << "and none is drawn";
  ASSERT_TRUE(sim.run("load\npress Menu/Play\npress Menu/Next\npress Menu/Story/Start\nframes 330"));
  EXPECT_TRUE(shownHints().empty()) << "a new scene keeps them hidden";

  InputRouter router(sim.ui(), simGame().keys);
  router.route({{.kind = InputKind::KeyDown, .key = Key::W}, {.kind = InputKind::KeyUp, .key = Key::W}}, {0, 0});
  EXPECT_EQ(shownHints().size(), 2u) << "a key shows them again (the pause's and the sit button's)";
  ASSERT_TRUE(sim.run("pointer 0 down 640 360\npointer 0 up\npointer mouse down 640 360\npointer mouse up"));
  EXPECT_EQ(shownHints().size(), 2u) << "and so does the mouse";
}

// While a gamepad is played, the buttons it presses name its buttons (A the hand, Start the pause, the
// shoulders sitting and the lamp) instead of the keys; the potions, which it has no button for, name none.
TEST_F(Hud, AGamepadInUseShowsItsButtonsAndAKeyTheKeysAgain) {
  const std::map<Key, std::string> padButtons = {{Key::E, "A"}, {Key::Escape, "Start"}, {Key::C, "LB"}, {Key::F, "RB"}};
  playWithEverythingShown();
  sim.ui().system().showPadHints();
  std::set<std::string> named;
  for (const auto& n : sim.ui().system().nodes()) {
    if (!n->keyHint() || !n->shown()) continue;
    ASSERT_TRUE(n->padHint()) << "no key is named while the pad is played: " << n->text()->text();
    const ui::Node* button = buttonOf(*n);
    ASSERT_NE(button, nullptr) << "a pad hint lies on a button";
    const std::optional<Key> key = keyOf(*button);
    ASSERT_TRUE(key && padButtons.count(*key)) << button->button()->op;
    EXPECT_EQ(n->text()->text(), padButtons.at(*key)) << button->button()->op;
    named.insert(padButtons.at(*key));
  }
  EXPECT_EQ(named, (std::set<std::string>{"A", "Start", "LB", "RB"}));
  EXPECT_EQ(shownHints().size(), 4u) << "the hand, the pause, sitting and the lamp";

  InputRouter router(sim.ui(), simGame().keys);
  router.route({{.kind = InputKind::KeyDown, .key = Key::W}, {.kind = InputKind::KeyUp, .key = Key::W}}, {0, 0});
  EXPECT_EQ(shownHints().size(), 7u) << "a key names the keys again";
  for (const ui::Node* hint : shownHints()) EXPECT_FALSE(hint->padHint());
  sim.ui().system().showPadHints();
  ASSERT_TRUE(sim.run("pointer 0 down 640 360\npointer 0 up"));
  EXPECT_TRUE(shownHints().empty()) << "a touch hides the pad's too";
}

TEST_F(Hud, KeyNamesFollowTheLanguage) {
  const char* const cases[][2] = {{"English", "Esc"}, {"Francais", "Échap"}, {"Deutsch", "Esc"}};
  ASSERT_TRUE(sim.run("pref int Giris 1\nload"));
  for (const auto& [language, escape] : cases) {
    ASSERT_TRUE(sim.run(std::string("call MainMenu.") + language));
    EXPECT_EQ(sim.get("text:HUD/Pause/Key"), escape) << language;
  }
}

// Every widget the HUD shows at once keeps clear of every other and inside the screen, for each hand and
// each screen, with the stick at its largest; the stick and the hand take the sides the hand asks for.
// The canvas is never smaller than its 1920 × 1080 reference: a wider screen widens it, a narrower one
// (4:3) makes it taller, and either only moves widgets apart in proportion: a layout that holds on 4:3,
// 16:9 and a 19.5:9 phone holds on every screen between.
TEST_F(Hud, NothingOverlapsOrLeavesTheScreenForEitherHandOnAnyScreen) {
  constexpr float kHair = 0.5f;  // reference units of rounding
  playWithEverythingShown();
  Slider& size = *object("Menu/Settings/Controls/Size").slider();
  size.setValue(1e9f);  // the slider's largest
  for (const bool left : {false, true}) {
    object("Menu/Settings/Controls/LeftHanded").toggle()->setIsOn(left);
    for (const Vec2 screen : {Vec2(1024, 768), Vec2(1280, 720), Vec2(844, 390)}) {
      SCOPED_TRACE(std::string(left ? "left" : "right") + " hand at " + std::to_string(int(screen.x)) + "x" +
                   std::to_string(int(screen.y)));
      sim.runtime().setScreenSize(screen);
      ASSERT_TRUE(sim.run("frames 1"));
      std::vector<std::pair<const ui::Node*, std::string>> widgets;
      for (const auto& w : menu().Handed) {
        const auto& o = static_cast<const Object&>(*w);
        widgets.emplace_back(static_cast<const ui::Node*>(o.uiNode), o.path());
      }
      for (const char* path : {"HUD/TimeLeft", "HUD/Rest", "HUD/Crosshair", "HUD/Hints/Bucket0"})
        widgets.emplace_back(&node(path), path);
      std::erase_if(widgets, [](const auto& w) { return !w.first->shown(); });
      ASSERT_GE(widgets.size(), 25u) << "the widgets were all shown";
      const ui::Rect area = node("HUD/Stick").canvasArea();
      for (std::size_t i = 0; i < widgets.size(); ++i) {
        const auto& [n, name] = widgets[i];
        const ui::Rect a = n->rect().inCanvas();
        EXPECT_TRUE(a.min.x >= area.min.x - kHair && a.min.y >= area.min.y - kHair && a.max.x <= area.max.x + kHair &&
                    a.max.y <= area.max.y + kHair)
            << name << " leaves the screen";
        for (std::size_t j = i + 1; j < widgets.size(); ++j) {
          const auto& [m, other] = widgets[j];
          if (isAbove(n, m) || isAbove(m, n)) continue;
          const ui::Rect b = m->rect().inCanvas();
          const bool apart = a.max.x <= b.min.x + kHair || b.max.x <= a.min.x + kHair || a.max.y <= b.min.y + kHair ||
                             b.max.y <= a.min.y + kHair;
          EXPECT_TRUE(apart) << name << " and " << other << " overlap";
        }
      }
      const float middle = area.center().x;
      EXPECT_EQ(node("HUD/Stick").rect().inCanvas().center().x > middle, left) << "the stick";
      EXPECT_EQ(node("HUD/Hand").rect().inCanvas().center().x < middle, left) << "the hand button";
      EXPECT_EQ(node("HUD/Drinks/Red").rect().inCanvas().center().x < middle, left) << "the potions";
    }
  }
}

TEST_F(Hud, TheHandIsStoredAndComesBackAtTheNextStart) {
  playWithEverythingShown();
  const auto stickOnTheRight = [&] {
    return node("HUD/Stick").rect().inCanvas().center().x > node("HUD/Stick").canvasArea().center().x;
  };
  EXPECT_EQ(sim.get("pref:LeftHanded"), "0");
  EXPECT_FALSE(stickOnTheRight()) << "right-handed unless chosen";
  ASSERT_TRUE(sim.run("set active:Menu/Settings true\npress Menu/Settings/Controls/LeftHanded"));
  EXPECT_EQ(sim.get("pref:LeftHanded"), "1");
  EXPECT_EQ(sim.get("active:Menu/Settings/Controls/LeftHanded/Mark"), "true");
  EXPECT_TRUE(stickOnTheRight());
  ASSERT_TRUE(sim.run("load\nframes 1"));
  EXPECT_TRUE(stickOnTheRight()) << "the next start lays the HUD out for the left hand again";
  EXPECT_EQ(sim.get("active:Menu/Settings/Controls/LeftHanded/Mark"), "true");
  ASSERT_TRUE(sim.run("set active:Menu/Settings true\npress Menu/Settings/Controls/LeftHanded"));
  EXPECT_EQ(sim.get("pref:LeftHanded"), "0");
  EXPECT_FALSE(stickOnTheRight());
}

// Each of the stick's sliders: nothing stored is the scene's stick; a choice is stored at once, applied
// to every part and applied again at the next start; a stored value the slider cannot show is ignored.
TEST_F(Hud, TheStickSizeAndOpacityAreStoredAndApplied) {
  struct Case {
    const char* slider;
    const char* key;
    float chosen;
  };
  const Case cases[] = {{"Menu/Settings/Controls/Size", "StickSize", 1.25f},
                        {"Menu/Settings/Controls/Opacity", "StickOpacity", 0.5f}};
  const char* const parts[] = {"HUD/Stick", "HUD/Stick/Ring", "HUD/Stick/Handle"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    ASSERT_TRUE(sim.run(std::string("pref clear\npref float ") + c.key + " 7.5"));
    playWithEverythingShown();
    std::vector<Vec2> sizes;
    std::vector<float> alphas;
    for (const char* p : parts) {
      sizes.push_back(node(p).rect().inCanvas().size());
      alphas.push_back(node(p).image()->color().a);
    }
    EXPECT_EQ(sizes[0], Vec2(300)) << "the scene's stick while the stored value is out of reach";
    EXPECT_EQ(object(c.slider).slider()->value(), 1.0f);

    object(c.slider).slider()->setValue(c.chosen);
    EXPECT_FLOAT_EQ(std::stof(sim.get(std::string("pref:") + c.key)), c.chosen) << "stored at once";
    const bool sized = std::string(c.key) == "StickSize";
    for (int reload = 0; reload < 2; ++reload) {
      for (std::size_t i = 0; i < std::size(parts); ++i) {
        EXPECT_EQ(node(parts[i]).rect().inCanvas().size(), sizes[i] * (sized ? c.chosen : 1.0f)) << parts[i];
        EXPECT_FLOAT_EQ(node(parts[i]).image()->color().a, alphas[i] * (sized ? 1.0f : c.chosen)) << parts[i];
      }
      ASSERT_TRUE(sim.run("load\nframes 1"));
    }
    EXPECT_EQ(object(c.slider).slider()->value(), c.chosen) << "the slider shows the stored choice";
  }
}

}  // namespace
}  // namespace dh
