// meshconv OBJ OUT.json [--faces N] [--size W H D] [--rotation 9 numbers] [--material NAME]
//          [--surface MTL=NAME]...
// Converts a Wavefront OBJ model into the game's model file, then reads the file back as the game
// would, so that nothing it writes can fail to load.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "Convert.h"
#include "engine/core/ModelFile.h"
#include "engine/render/Materials.h"

namespace {

// Returns 2 for bad arguments, which callers can tell from the 1 of a failed conversion.
int usage(const std::string& why) {
  std::cerr << "meshconv: " << why << "\n"
            << "usage: meshconv OBJ OUT.json [--faces N] [--size W H D] [--rotation M11 M12 .. M33]\n"
            << "                [--material NAME] [--surface MTL=NAME]...\n";
  return 2;
}

// stof stops at the first character it can't use, so the whole string must be consumed: "12cm"
// uses 2 of 4 characters and throws.
float number(const std::string& s) {
  std::size_t used = 0;
  const float v = std::stof(s, &used);
  if (used != s.size()) throw std::invalid_argument(s);
  return v;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() < 2) return usage("an OBJ file and an output file are needed");
  dh::meshconv::Options o;
  try {
    // The two paths come first, so options start at index 2.
    for (std::size_t i = 2; i < args.size(); ++i) {
      // Returns the n values after the option and moves i onto the last of them, so that the
      // loop's own step lands on the next option. Values are taken by position, which lets a
      // negative number follow --rotation. For --size at index 2 the last value is at 5, so at
      // least 6 arguments are needed.
      auto take = [&](std::size_t n) {
        if (i + n >= args.size()) throw std::invalid_argument(args[i] + " needs " + std::to_string(n) + " values");
        std::vector<std::string> v(args.begin() + static_cast<long>(i) + 1,
                                   args.begin() + static_cast<long>(i + n) + 1);
        i += n;
        return v;
      };
      const std::string& a = args[i];
      if (a == "--faces") {
        o.faces = std::stoi(take(1)[0]);
      } else if (a == "--size") {
        const auto v = take(3);
        o.size = {number(v[0]), number(v[1]), number(v[2])};
      } else if (a == "--rotation") {
        const auto v = take(9);
        // The numbers come row by row, while glm indexes the column first: the fourth number, row
        // 1 and column 0, goes to rotation[0][1].
        for (int r = 0; r < 3; ++r)
          for (int c = 0; c < 3; ++c)
            o.rotation[c][r] = number(v[3 * static_cast<std::size_t>(r) + static_cast<std::size_t>(c)]);
      } else if (a == "--material") {
        o.material = take(1)[0];
      } else if (a == "--surface") {
        const std::string v = take(1)[0];
        // Split at the first '=', so an MTL name can't contain one. An empty name, as in "=NAME",
        // matches the faces without a material.
        const auto eq = v.find('=');
        if (eq == std::string::npos) throw std::invalid_argument("--surface wants MTL=NAME, not " + v);
        o.surfaceMaterials[v.substr(0, eq)] = v.substr(eq + 1);
      } else {
        return usage("unknown option " + a);
      }
    }
  } catch (const std::exception& e) {
    return usage(e.what());
  }
  // convertObj casts the budget to an unsigned type, where a negative number would become a huge
  // one.
  if (o.faces < 1) return usage("--faces must be at least 1");
  // Material names are checked before the conversion, so a wrong one ends the run with no output
  // written.
  for (const auto& [mtl, material] : o.surfaceMaterials)
    if (!dh::materialNamed(material)) return usage("no material named " + material);
  if (!dh::materialNamed(o.material)) return usage("no material named " + o.material);

  try {
    const dh::meshconv::Model model = dh::meshconv::convertObj(args[0], o);
    // The stream is a temporary, closed at the end of this statement, so the text is on file
    // before it is read back.
    std::ofstream(args[1], std::ios::binary) << dh::meshconv::modelJson(model);
    const dh::ModelFile back = dh::readModelFile(args[1]);
    // The surface count comes from the file read back, the face counts and size from the model in
    // memory.
    std::cout << args[1] << ": " << model.sourceFaces << " faces made " << model.faces() << " in "
              << back.surfaces.size() << " surfaces, " << model.size.x << " x " << model.size.y << " x " << model.size.z
              << " m\n";
    for (const auto& s : model.surfaces)
      std::cout << "  " << (s.mtl.empty() ? "(no material)" : s.mtl) << ": " << s.material << ", "
                << s.triangles.size() / 3 << " faces\n";
  } catch (const std::exception& e) {
    std::cerr << "meshconv: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
