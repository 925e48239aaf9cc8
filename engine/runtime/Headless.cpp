#include "engine/runtime/Headless.h"

#include "engine/runtime/PhysicsScene.h"

namespace dh {

std::unique_ptr<Runtime> makeHeadlessRuntime(const std::vector<const ScriptType*>& types, HeadlessOptions options) {
  auto rt = std::make_unique<Runtime>(types, std::move(options.runtime));
  rt->addSubsystem(std::make_unique<PhysicsScene>(*rt));
  return rt;
}

UiHooks uiHooks(Runtime&) { return {}; }

}  // namespace dh
