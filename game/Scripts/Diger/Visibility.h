#pragma once
// Showing and hiding runs of scene objects in the order given. An empty reference among them ends the
// step there, after the objects before it have changed.
#include <initializer_list>

#include "platform/Ref.h"
#include "platform/SceneObject.h"

namespace dh {

inline void show(std::initializer_list<Ref<SceneObject>> objects) {
  for (const auto& o : objects) o->setActive(true);
}

inline void hide(std::initializer_list<Ref<SceneObject>> objects) {
  for (const auto& o : objects) o->setActive(false);
}

}  // namespace dh
