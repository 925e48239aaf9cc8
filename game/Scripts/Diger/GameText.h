#pragma once
// A text box that types its label out one character at a time each time it is shown, keeps the
// whole text up for a moment, then hides the box.
#include <string>

#include "platform/ScriptType.h"

namespace dh {

class GameText : public Script {
 public:
  static const ScriptType& type();
  const ScriptType& scriptType() const override { return type(); }

  Ref<SceneObject> Parent;
  Ref<TextLabel> tmpText;
  float delay = 0.1f;       // seconds per typing step
  float closeDelay = 1.5f;  // seconds the complete text stays up
  std::string currentText;
  RoutineId typingCoroutine = 0;

  // The whole text of the showing under way; the label holds only its typed part while typing.
  std::string wholeText;

  void onEnable() override;
  Routine ShowText(std::string fullText);
};

}  // namespace dh
