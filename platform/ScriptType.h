#pragma once
// A script type's table: its name, how to make one, its fields by their game names and its named
// operations. The scene wires fields through it, buttons and delayed calls find operations through it,
// and the scenario runner (and any console) reads and writes fields through it.
//
//   const ScriptType& Raycasthit::type() {
//     static const ScriptType t = ScriptTypeBuilder<Raycasthit>("Raycasthit")
//       .field("BelgeAdet", &Raycasthit::BelgeAdet)
//       .op("El", &Raycasthit::El)
//       .build();
//     return t;
//   }
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/AnimController.h"
#include "platform/Math.h"
#include "platform/Physics.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/Script.h"
#include "platform/SoundSource.h"
#include "platform/Ui.h"

namespace dh {

// clang-format off
enum class ValueKind {
  Bool, Int, Float, String, Vec2, Vec3, Color, Quat,
  // references: a scene object, one of its components, or a script on it
  Object, Anim, Sound, Image, Text, Toggle, Slider, Rect, Joystick, Mover, Body, Hinge, Script,
};
// clang-format on
bool isReferenceKind(ValueKind k);
const char* kindName(ValueKind k);

// A field's value. References travel as a pointer to the referred thing of the field's kind
// (SceneObject*, AnimController*, ..., Script*), nullptr when empty.
using Value = std::variant<bool, int, float, std::string, Vec2, Vec3, Color, Quat, void*>;

struct FieldInfo {
  std::string name;  // as the game names it (may contain İ and ı)
  ValueKind kind{};
  bool isList = false;
  // For script references: the referred type. Fetched when asked, since script types refer to each
  // other in cycles (chasers of one group reach the other groups) and none can wait for another's table.
  const ScriptType& (*referredType)() = nullptr;
  const ScriptType* scriptType() const { return referredType ? &referredType() : nullptr; }

  // Element access; scalars have exactly one element.
  std::function<std::size_t(Script&)> length;
  std::function<void(Script&, std::size_t)> resize;  // lists only
  std::function<Value(Script&, std::size_t)> get;
  std::function<void(Script&, std::size_t, const Value&)> set;
};

struct ScriptType {
  std::string name;
  std::function<std::unique_ptr<Script>()> create;
  std::vector<FieldInfo> fields;
  std::vector<std::pair<std::string, std::function<void(Script&)>>> operations;
  // The type handles pointer presses or releases: a UI object carrying it takes the presses on it.
  bool hearsPointers = false;

  // Look-ups accept İ/ı and I/i alike.
  const FieldInfo* field(const std::string& name) const;
  const std::function<void(Script&)>* operation(const std::string& name) const;
};

// Folds İ to I and ı to i, so that both spellings of a game name match.
std::string plainName(const std::string& name);

namespace detail {

// clang-format off
template <class M> struct FieldTraits;  // kind of a member type
#define DH_FIELD_KIND(T, K) template <> struct FieldTraits<T> { static constexpr ValueKind kind = ValueKind::K; };
DH_FIELD_KIND(bool, Bool)
DH_FIELD_KIND(int, Int)
DH_FIELD_KIND(float, Float)
DH_FIELD_KIND(std::string, String)
DH_FIELD_KIND(Vec2, Vec2)
DH_FIELD_KIND(Vec3, Vec3)
DH_FIELD_KIND(Color, Color)
DH_FIELD_KIND(Quat, Quat)
DH_FIELD_KIND(Ref<SceneObject>, Object)
DH_FIELD_KIND(Ref<AnimController>, Anim)
DH_FIELD_KIND(Ref<SoundSource>, Sound)
DH_FIELD_KIND(Ref<Image>, Image)
DH_FIELD_KIND(Ref<TextLabel>, Text)
DH_FIELD_KIND(Ref<Toggle>, Toggle)
DH_FIELD_KIND(Ref<Slider>, Slider)
DH_FIELD_KIND(Ref<ScreenRect>, Rect)
DH_FIELD_KIND(Ref<Joystick>, Joystick)
DH_FIELD_KIND(Ref<CharacterMover>, Mover)
DH_FIELD_KIND(Ref<RigidBody>, Body)
DH_FIELD_KIND(Ref<HingeJoint>, Hinge)
#undef DH_FIELD_KIND

template <class T> struct IsScriptRef : std::false_type {};
template <class T> struct IsScriptRef<Ref<T>> : std::is_base_of<Script, T> {};

template <class M> struct ElementOf { using type = M; static constexpr bool list = false; };
template <class M> struct ElementOf<List<M>> { using type = M; static constexpr bool list = true; };
// clang-format on

template <class E>
Value toValue(const E& e) {
  if constexpr (IsScriptRef<E>::value) return static_cast<void*>(static_cast<Script*>(e.get()));
  else if constexpr (requires { e.get(); }) return static_cast<void*>(e.get());
  else return e;
}

template <class E>
E fromValue(const Value& v) {
  if constexpr (IsScriptRef<E>::value) {
    using T = std::remove_pointer_t<decltype(std::declval<E>().get())>;
    return E(static_cast<T*>(static_cast<Script*>(std::get<void*>(v))));
  } else if constexpr (requires(E e) { e.get(); }) {
    using T = std::remove_pointer_t<decltype(std::declval<E>().get())>;
    return E(static_cast<T*>(std::get<void*>(v)));
  } else {
    return std::get<E>(v);
  }
}

}  // namespace detail

template <class S>
class ScriptTypeBuilder {
 public:
  explicit ScriptTypeBuilder(std::string name) {
    type_.name = std::move(name);
    type_.create = [] { return std::unique_ptr<Script>(new S()); };
    // An inherited handler is still Script's own (a pointer to a member of Script).
    using Handler = void (Script::*)(const PointerEvent&);
    type_.hearsPointers =
        !std::is_same_v<decltype(&S::onPointerDown), Handler> || !std::is_same_v<decltype(&S::onPointerUp), Handler>;
  }

  // A field may be a member the script inherits from a base class.
  // clang-format off
  template <class M, class B>
    requires std::is_base_of_v<B, S>
  ScriptTypeBuilder& field(std::string name, M B::*member) {
    // clang-format on
    using Elem = typename detail::ElementOf<M>::type;
    FieldInfo f;
    f.name = std::move(name);
    f.isList = detail::ElementOf<M>::list;
    if constexpr (detail::IsScriptRef<Elem>::value) {
      using T = std::remove_pointer_t<decltype(std::declval<Elem>().get())>;
      f.kind = ValueKind::Script;
      f.referredType = &T::type;
    } else {
      f.kind = detail::FieldTraits<Elem>::kind;
    }
    auto at = [member](Script& s) -> M& { return static_cast<S&>(s).*member; };
    if constexpr (detail::ElementOf<M>::list) {
      f.length = [at](Script& s) { return at(s).size(); };
      f.resize = [at](Script& s, std::size_t n) { at(s).resize(n); };
      f.get = [at](Script& s, std::size_t i) { return detail::toValue<Elem>(at(s)[i]); };
      f.set = [at](Script& s, std::size_t i, const Value& v) { at(s)[i] = detail::fromValue<Elem>(v); };
    } else {
      f.length = [](Script&) { return std::size_t{1}; };
      f.get = [at](Script& s, std::size_t) { return detail::toValue<Elem>(at(s)); };
      f.set = [at](Script& s, std::size_t, const Value& v) { at(s) = detail::fromValue<Elem>(v); };
    }
    type_.fields.push_back(std::move(f));
    return *this;
  }

  ScriptTypeBuilder& op(std::string name, void (S::*fn)()) {
    type_.operations.emplace_back(std::move(name), [fn](Script& s) { (static_cast<S&>(s).*fn)(); });
    return *this;
  }

  ScriptType build() { return std::move(type_); }

 private:
  ScriptType type_;
};

}  // namespace dh
