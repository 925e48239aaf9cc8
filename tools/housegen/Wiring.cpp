#include "Wiring.h"

namespace dh::housegen {
namespace {

Json resolve(Build& b, const Node& self, const Json& v) {
  if (v.is_object()) {
    if (v.contains("self")) return ref(self);
    if (v.contains("named")) return ref(b.named(v.at("named")));
    if (v.contains("sound") || v.contains("soundOn")) {
      if (!b.plan().wiring.at("wireSounds").get<bool>()) return nullptr;
      if (v.contains("sound")) return ref(b.named("sound:" + v.at("sound").get<std::string>()));
      return v.at("soundOn") == "self" ? ref(self) : ref(b.named(v.at("soundOn")));
    }
    if (v.contains("spot")) return vec(b.named(v.at("spot")).worldPosition());
    if (v.contains("fill")) return Json(v.at("count").get<size_t>(), v.at("fill"));
    if (v.contains("group")) {
      const auto& g = b.group(v.at("group"));
      if (v.contains("entry")) return ref(*g.at(v.at("entry").get<size_t>()));
      Json out = Json::array();
      for (const Node* n : g) out.push_back(ref(*n));
      return out;
    }
    throw std::runtime_error("an unknown wiring value " + v.dump());
  }
  if (v.is_array()) {
    Json out = Json::array();
    for (const Json& e : v) out.push_back(resolve(b, self, e));
    return out;
  }
  return v;
}

void attach(Build& b, Node& on, const Json& s) {
  Json& script = on.script(s.at("type"));
  if (s.contains("order")) script["order"] = s.at("order");
  if (s.contains("enabled")) script["enabled"] = s.at("enabled");
  for (auto it = s.at("fields").begin(); it != s.at("fields").end(); ++it) script["fields"][it.key()] = resolve(b, on, it.value());
}

}  // namespace

void buildWiring(Build& b) {
  const Json& w = b.plan().wiring;
  Node& sounds = b.scene().root("Sounds");
  for (auto it = w.at("sounds").begin(); it != w.at("sounds").end(); ++it) {
    Node& n = sounds.add(it.key());
    n.components["sound"] = it.value();
    b.name("sound:" + it.key(), n);
  }
  for (const Json& host : w.at("hosts")) b.name(host, b.scene().root(host));
  for (const Json& s : w.at("scripts")) {
    if (s.contains("onEach")) {
      for (const Node* n : b.group(s.at("onEach"))) attach(b, const_cast<Node&>(*n), s);
    } else {
      attach(b, const_cast<Node&>(b.named(s.at("on"))), s);
    }
  }
}

}  // namespace dh::housegen
