/*
 * Reloads the active scene as soon as start() runs, and offers the same reload as a named
 * operation that can be called directly.
 */
#include "game/Scripts/Diger/AutoReloadScene.h"

namespace dh {

const ScriptType& AutoReloadScene::type() {
  static const ScriptType t = ScriptTypeBuilder<AutoReloadScene>("AutoReloadScene")
                                  .op("ReloadCurrentScene", &AutoReloadScene::ReloadCurrentScene)
                                  .build();
  return t;
}

void AutoReloadScene::start() { ReloadCurrentScene(); }

void AutoReloadScene::ReloadCurrentScene() { engine().reloadScene(); }

}  // namespace dh
