/*
 * Turns the text "Type.Operation" into a call on a script, in three stages. The constructor checks
 * type, operation and target by name, resolveTarget() finds the target's script once scripts
 * exist, and run() calls it.
 */
#include "engine/runtime/UiBinding.h"

#include <stdexcept>

namespace dh {

UiBinding::UiBinding(const ui::ButtonRecord& record, const std::string& key, const Runtime& rt,
                     const ObjectIndex& index)
    : key_(key) {
  const auto fail = [&](const std::string& what) { throw std::runtime_error(key + "." + what); };
  const auto dot = record.op.find('.');
  // Both sides of the first dot must be non-empty: "Door.Open" passes, ".Open" and "Door." do not.
  if (dot == std::string::npos || dot == 0 || dot + 1 == record.op.size())
    fail("op: '" + record.op + "' is not Type.Operation");
  type_ = rt.scriptType(record.op.substr(0, dot));
  if (!type_) fail("op: unknown script type '" + record.op.substr(0, dot) + "'");
  operation_ = record.op.substr(dot + 1);
  if (!type_->operation(operation_)) fail("op: " + type_->name + " has no operation '" + operation_ + "'");
  if (record.target.empty()) return;
  std::string why;
  target_ = index.find(record.target, &why);
  if (!target_) fail("target: " + why);
}

void UiBinding::resolveTarget() {
  if (!target_) return;
  script_ = target_->script(*type_);
  if (!script_) throw std::runtime_error(key_ + ".target: '" + target_->path() + "' carries no " + type_->name);
}

void UiBinding::run(Runtime& rt) const {
  // Without a target the instance is looked up on each run, so it may appear or vanish between
  // presses.
  Script* s = script_ ? script_ : rt.findScript(*type_);
  if (s) rt.runOperation(*s, operation_);
}

}  // namespace dh
