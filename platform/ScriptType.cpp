// Look-ups in a script type's table, by game name in either spelling of İ and ı.
#include "platform/ScriptType.h"

namespace dh {

// Works on UTF-8 bytes: İ is C4 B0 and ı is C4 B1, so either pair shrinks to one ASCII letter and
// other bytes pass unchanged.
std::string plainName(const std::string& name) {
  std::string out;
  out.reserve(name.size());
  for (std::size_t i = 0; i < name.size(); ++i) {
    const unsigned char c = name[i];
    if (c == 0xC4 && i + 1 < name.size()) {
      const unsigned char n = name[i + 1];
      // clang-format off
      if (n == 0xB0) { out += 'I'; ++i; continue; }  // İ
      if (n == 0xB1) { out += 'i'; ++i; continue; }  // ı
      // clang-format on
    }
    out += static_cast<char>(c);
  }
  return out;
}

// Folds the stored names as well as the wanted one; if two fold alike, the earlier in the table
// wins. The pointer aims into the fields vector.
const FieldInfo* ScriptType::field(const std::string& n) const {
  const std::string key = plainName(n);
  for (const auto& f : fields)
    if (plainName(f.name) == key) return &f;
  return nullptr;
}

const std::function<void(Script&)>* ScriptType::operation(const std::string& n) const {
  const std::string key = plainName(n);
  for (const auto& [name, fn] : operations)
    if (plainName(name) == key) return &fn;
  return nullptr;
}

// Relies on the enum's order: a value kind must be declared before Object.
bool isReferenceKind(ValueKind k) { return k >= ValueKind::Object; }

// Indexed by enumerator, so the names must keep ValueKind's order: Quat is 7 and gives "rotation".
const char* kindName(ValueKind k) {
  static const char* const names[] = {
      "bool",         "int",      "float",           "string",     "vector2",
      "vector3",      "colour",   "rotation",        "object",     "animation controller",
      "sound source", "image",    "text label",      "toggle",     "slider",
      "rectangle",    "joystick", "character mover", "rigid body", "hinge joint",
      "script"};
  return names[static_cast<int>(k)];
}

}  // namespace dh
