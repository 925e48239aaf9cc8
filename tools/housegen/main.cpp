// housegen PLAN_DIR OUT: writes the house scene built from the plan.
#include <fstream>
#include <iostream>

#include "House.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: housegen PLAN_DIR OUT.json\n";
    return 2;
  }
  try {
    const std::string text = dh::housegen::houseText(dh::housegen::readPlan(argv[1]));
    std::ofstream out(argv[2], std::ios::binary);
    out << text;
    if (!out) throw std::runtime_error(std::string("cannot write ") + argv[2]);
  } catch (const std::exception& e) {
    std::cerr << "housegen: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
