#pragma once
// Every chaser controller of the six groups, group by group and each group in scene order: for what
// acts on all of them alike (the level's speed, the captions of a chase).
#include <vector>

#include "platform/Engine.h"

namespace dh {

class Chaser;

std::vector<Chaser*> everyChaser(Engine& engine);

}  // namespace dh
