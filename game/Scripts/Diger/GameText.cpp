#include "game/Scripts/Diger/GameText.h"

#include <cstddef>

namespace dh {

namespace {
// Characters, not bytes: a typed prefix never ends inside a letter such as "ş" or "ü".
std::size_t characterCount(const std::string& s) {
  std::size_t n = 0;
  for (const unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

std::string firstCharacters(const std::string& s, std::size_t count) {
  std::size_t bytes = 0, seen = 0;
  while (bytes < s.size()) {
    if ((static_cast<unsigned char>(s[bytes]) & 0xC0) != 0x80 && seen++ == count) break;
    ++bytes;
  }
  return s.substr(0, bytes);
}
}  // namespace

const ScriptType& GameText::type() {
  static const ScriptType t = ScriptTypeBuilder<GameText>("GameText")
                                  .field("Parent", &GameText::Parent)
                                  .field("tmpText", &GameText::tmpText)
                                  .field("delay", &GameText::delay)
                                  .field("closeDelay", &GameText::closeDelay)
                                  .field("currentText", &GameText::currentText)
                                  .build();
  return t;
}

void GameText::onEnable() {
  if (typingCoroutine != 0) stopRoutine(typingCoroutine);
  // A box hidden mid-way holds only the part it had typed: unless its text was set again since, it
  // types the whole text it was typing.
  if (tmpText->text() != currentText) wholeText = tmpText->text();
  typingCoroutine = startRoutine(ShowText(wholeText));
}

Routine GameText::ShowText(std::string fullText) {
  currentText.clear();
  tmpText->setText(currentText);
  const std::size_t length = characterCount(fullText);
  for (std::size_t i = 0; i <= length; ++i) {
    currentText = firstCharacters(fullText, i);
    tmpText->setText(currentText);
    co_await waitSeconds(delay);
  }
  co_await waitSeconds(closeDelay);
  Parent->setActive(false);
}

}  // namespace dh
