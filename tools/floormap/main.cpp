// floormap SCENE OUT_DIR: draws OUT_DIR/floor<N>.png for each floor of the house, seen from above with
// north up: walls, stairs and furniture from their colliders, then a mark for every bed, key spot,
// monster and thing to collect, so that the layout can be reviewed at a glance.
#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>

#include "engine/runtime/Headless.h"
#include "engine/window/PngFile.h"
#include "game/ScriptTable.h"

namespace {

using dh::Object;
using dh::Vec2;
using dh::Vec3;

constexpr float kPixelsPerMetre = 16;
const Vec2 kNorthWest(-36, 24);  // the drawings' corner
const Vec2 kSize(48, 36);        // metres

struct Colour {
  std::uint8_t r, g, b;
};

class Map {
 public:
  Map() : image_{int(kSize.x * kPixelsPerMetre), int(kSize.y * kPixelsPerMetre), {}} {
    image_.rgba.resize(std::size_t(image_.width) * image_.height * 4);
    fill(Vec2(-1e3f), Vec2(1e3f), {30, 26, 28});
  }
  // The area between two corners (x, z) in metres.
  void fill(Vec2 a, Vec2 b, Colour c) {
    const int x0 = px(std::min(a.x, b.x)), x1 = px(std::max(a.x, b.x));
    const int y0 = py(std::max(a.y, b.y)), y1 = py(std::min(a.y, b.y));
    for (int y = std::max(0, y0); y <= std::min(image_.height - 1, y1); ++y)
      for (int x = std::max(0, x0); x <= std::min(image_.width - 1, x1); ++x) {
        std::uint8_t* p = &image_.rgba[(std::size_t(y) * image_.width + x) * 4];
        p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = 255;
      }
  }
  void dot(Vec2 at, float radius, Colour c) { fill(at - Vec2(radius), at + Vec2(radius), c); }
  const dh::PixelImage& image() const { return image_; }

 private:
  static int px(float x) { return int(std::floor((x - kNorthWest.x) * kPixelsPerMetre)); }
  static int py(float z) { return int(std::floor((kNorthWest.y - z) * kPixelsPerMetre)); }
  dh::PixelImage image_;
};

// The floor an object of the house lies on, from its place under "House/Floor<N>".
bool floorOf(const Object& o, int& floor) {
  const std::string path = o.path();
  if (path.rfind("House/Floor", 0) != 0) return false;
  floor = std::stoi(path.substr(11));
  return true;
}

bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// The mark of a thing the game names, if it is one.
bool markOf(const Object& o, Colour& c, float& radius) {
  const std::string& tag = o.tag();
  const std::string& name = o.name();
  radius = 0.3f;
  if (startsWith(tag, "yatak")) c = {235, 235, 235}, radius = 0.5f;
  else if (name == "EvAnahtari") c = {255, 200, 40}, radius = 0.4f;
  else if (startsWith(tag, "Korku")) c = {230, 30, 30}, radius = 0.45f;
  else if (tag == "Belgeler") c = {240, 230, 200};
  else if (tag == "Paralar") c = {120, 200, 60};
  else if (tag.find("İksir") != std::string::npos) c = {200, 80, 230};
  else if (startsWith(tag, "Fener")) c = {80, 220, 240};
  else if (startsWith(tag, "Kova")) c = {150, 150, 170};
  else if (name == "KapiAnahtar") c = {255, 120, 0}, radius = 0.6f;
  else return false;
  return true;
}

// The collider's footprint (x, z) as the box around its turned corners.
void footprint(const Object& o, Vec2& lo, Vec2& hi) {
  const Vec3 half = o.collider->size * 0.5f;
  lo = Vec2(1e9f), hi = Vec2(-1e9f);
  for (int i = 0; i < 8; ++i) {
    const Vec3 corner((i & 1 ? 1 : -1) * half.x, (i & 2 ? 1 : -1) * half.y, (i & 4 ? 1 : -1) * half.z);
    const Vec3 w = o.position() + o.rotation() * (o.collider->center + corner);
    lo = glm::min(lo, Vec2(w.x, w.z));
    hi = glm::max(hi, Vec2(w.x, w.z));
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: floormap SCENE OUT_DIR\n";
    return 2;
  }
  dh::HeadlessOptions options;
  options.runtime.scenePath = argv[1];
  auto rt = dh::makeHeadlessRuntime(dh::game::scriptTypes(), options);
  try {
    rt->load();
  } catch (const std::exception& e) {
    std::cerr << "floormap: " << e.what() << "\n";
    return 1;
  }
  for (int floor = -2; floor <= 3; ++floor) {
    Map map;
    // Furniture first, then stairs and walls over it, then the marks.
    for (int pass = 0; pass < 3; ++pass)
      for (const auto& o : rt->objects()) {
        int f = 0;
        if (!floorOf(*o, f) || f != floor) continue;
        Colour c;
        float radius = 0;
        if (pass == 2) {
          if (markOf(*o, c, radius)) map.dot(Vec2(o->position().x, o->position().z), radius, c);
          continue;
        }
        if (!o->collider || o->collider->trigger || startsWith(o->name(), "Slab")) continue;
        const std::string path = o->path();
        const bool wall = path.find("/Shell/") != std::string::npos;
        const bool stairs = path.find("Stairs") != std::string::npos || startsWith(o->name(), "Landing");
        if ((pass == 1) != (wall || stairs)) continue;
        Vec2 lo, hi;
        footprint(*o, lo, hi);
        map.fill(lo, hi, stairs ? Colour{120, 80, 45} : wall ? Colour{150, 140, 125} : Colour{170, 90, 60});
      }
    const std::string out = std::string(argv[2]) + "/floor" + std::to_string(floor) + ".png";
    if (!dh::writePng(out, map.image())) {
      std::cerr << "floormap: cannot write " << out << "\n";
      return 1;
    }
  }
  return 0;
}
