#pragma once
// What a scenario reads and writes: references to objects and their parts, and the targets of `get`,
// `set` and `expect`, kept in a table of kinds (`pos:REF`, `pref:KEY`, script fields, ...).
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Runtime.h"

namespace dh::scenario {

// A resolved REF: an object, a component of some kind, or a script.
struct Ref {
  Object* object = nullptr;
  ValueKind kind = ValueKind::Object;
  void* component = nullptr;  // set when a field referred to a component
  Script* script = nullptr;
};

// NAME or PATH, tag:TAG, script:Type, or a script field that refers to an object, script or component.
Ref resolveRef(Runtime& rt, const std::string& ref);
SoundSource& soundOf(const Ref& r);

std::string getTarget(Runtime& rt, const std::string& target);
void setTarget(Runtime& rt, const std::string& target, const std::string& value);

struct TargetInfo {
  std::string_view form;
  bool settable;
  std::string_view help;
};
std::span<const TargetInfo> targetInfos();

}  // namespace dh::scenario
