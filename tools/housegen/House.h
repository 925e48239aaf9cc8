#pragma once
// The whole house from its plan: the scene file's text.
#include <string>

#include "Build.h"

namespace dh::housegen {

std::string houseText(const Plan& plan);

}  // namespace dh::housegen
