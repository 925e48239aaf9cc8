#pragma once
// The scene file's text: indented, with short arrays and objects kept on one line, so that a change in
// the plan shows as a small diff of the generated scene.
#include <string>

#include "Node.h"

namespace dh::housegen {

std::string jsonText(const Json& value);

}  // namespace dh::housegen
