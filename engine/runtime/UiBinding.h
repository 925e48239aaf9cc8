#pragma once
// What a button or toggle runs: "Type.Operation" of the script on the binding's target object, or of the
// single instance of the type. Checked at load against the game's script types, so that a misspelt
// binding is an authoring error rather than a dead button.
#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/SceneLoader.h"
#include "engine/ui/Widgets.h"

namespace dh {

class UiBinding {
 public:
  // `key` names the component in messages ("button", "toggle"). Throws std::runtime_error on an unknown
  // type, operation or target object.
  UiBinding(const ui::ButtonRecord& record, const std::string& key, const Runtime& rt, const ObjectIndex& index);

  // Once the scripts exist: the target must carry the type. Throws std::runtime_error when it does not.
  void resolveTarget();
  // Runs the operation; nothing happens while the scene holds no instance to run it on.
  void run(Runtime& rt) const;

 private:
  std::string key_;
  const ScriptType* type_ = nullptr;
  std::string operation_;
  Object* target_ = nullptr;
  Script* script_ = nullptr;
};

}  // namespace dh
