#include "engine/runtime/Headless.h"

namespace dh {

std::unique_ptr<Runtime> makeHeadlessRuntime(const std::vector<const ScriptType*>& types, HeadlessOptions options) {
  return std::make_unique<Runtime>(types, std::move(options.runtime));
}

UiHooks uiHooks(Runtime&) { return {}; }

}  // namespace dh
