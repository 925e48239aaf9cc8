#pragma once
// A UI system with the game's font, and scene JSON for the nodes under test.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/ui/System.h"

namespace dh::ui::test {

inline std::shared_ptr<const Font> gameFont() {
  static const auto font = std::make_shared<const Font>(DH_SOURCE_DIR "/" + std::string(kFontFile));
  return font;
}

struct UiTest : ::testing::Test {
  System ui{gameFont()};

  Node& canvas(float width = 1920, float height = 1080) {
    return ui.createNode(nullptr, {{"canvas", {{"width", width}, {"height", height}}}});
  }
  Node& add(Node& parent, const nlohmann::json& object) { return ui.createNode(&parent, object); }
};

}  // namespace dh::ui::test
