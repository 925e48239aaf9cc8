/*
 * Gives the built objects their sounds and scripts and fills in the script fields. Field values
 * from the plan are resolved to references, positions or lists as each script is attached, so the
 * objects they name must exist by then. The wires asked for by widgets come last, because they
 * look up the one object carrying a script type, which is known only after every script is
 * attached.
 */
#include "Wiring.h"

#include <map>

namespace dh::housegen {
namespace {

// Turns a plan value into what the scene stores. Arrays are resolved element by element and may
// mix references with plain values. An object must be one of the known forms, so a misspelt key
// throws instead of reaching the scene as data.
Json resolve(Build& b, const Node& self, const Json& v) {
  if (v.is_object()) {
    if (v.contains("self")) return ref(self);
    if (v.contains("child")) {
      const Node* c = self.child(v.at("child"));
      if (!c) throw std::runtime_error(self.path() + " has no child " + v.at("child").get<std::string>());
      return ref(*c);
    }
    if (v.contains("named")) return ref(b.named(v.at("named")));
    if (v.contains("sound") || v.contains("soundOn")) {
      if (v.contains("sound")) return ref(b.named("sound:" + v.at("sound").get<std::string>()));
      return v.at("soundOn") == "self" ? ref(self) : ref(b.named(v.at("soundOn")));
    }
    if (v.contains("spot")) return vec(b.named(v.at("spot")).worldPosition());
    // The value is copied as written, without being resolved: fill 0 with count 3 gives [0, 0, 0].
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

// The object carrying each script type; nullptr where several do.
using Hosts = std::map<std::string, Node*>;

void attach(Build& b, Hosts& hosts, Node& on, const Json& s) {
  const std::string type = s.at("type");
  auto [it, fresh] = hosts.emplace(type, &on);
  // A second object with this type makes the entry ambiguous, and it stays null however many
  // follow. The same object coming again leaves it as it was.
  if (!fresh && it->second != &on) it->second = nullptr;
  Json& script = on.script(type);
  if (s.contains("order")) script["order"] = s.at("order");
  if (s.contains("enabled")) script["enabled"] = s.at("enabled");
  for (auto f = s.at("fields").begin(); f != s.at("fields").end(); ++f)
    script["fields"][f.key()] = resolve(b, on, f.value());
}

// "Type.field" = the node, on the one object that carries a script of that type.
void wire(Hosts& hosts, const std::string& typeField, const Node& node) {
  // Split at the first dot: "Menu.page" gives type "Menu" and field "page".
  const size_t dot = typeField.find('.');
  if (dot == std::string::npos) throw std::runtime_error("a wire names no field: " + typeField);
  const std::string type = typeField.substr(0, dot), field = typeField.substr(dot + 1);
  auto it = hosts.find(type);
  if (it == hosts.end() || !it->second)
    throw std::runtime_error("no single object carries " + type + " for " + typeField);
  Json& fields = it->second->script(type)["fields"];
  // Also catches a field that the script's own table has already set, since scripts are attached
  // before wires.
  if (fields.contains(field)) throw std::runtime_error(typeField + " is wired twice");
  fields[field] = ref(node);
}

}  // namespace

void buildWiring(Build& b) {
  const Json& w = b.plan().wiring;
  Node& sounds = b.scene().root("Sounds");
  for (auto it = w.at("sounds").begin(); it != w.at("sounds").end(); ++it) {
    // A copy, because "on" says where the source goes and must be taken out before the rest
    // becomes the component.
    Json source = it.value();
    Node& n = source.contains("on") ? const_cast<Node&>(b.named(source.at("on"))) : sounds.add(it.key());
    source.erase("on");
    n.components["sound"] = source;
    b.name("sound:" + it.key(), n);
  }
  // Hosts are named before the scripts, which may sit on them or refer to them.
  for (const Json& host : w.at("hosts")) b.name(host, b.scene().root(host));
  Hosts hosts;
  for (const Json& s : w.at("scripts")) {
    if (s.contains("onEach")) {
      for (const Node* n : b.group(s.at("onEach"))) attach(b, hosts, const_cast<Node&>(*n), s);
    } else {
      attach(b, hosts, const_cast<Node&>(b.named(s.at("on"))), s);
    }
  }
  // Scripts from widgets enter the same host table, so wires can reach them as well.
  for (const auto& [node, s] : b.scriptsOn()) attach(b, hosts, *node, s);
  for (const auto& [typeField, node] : b.wires()) wire(hosts, typeField, *node);
}

}  // namespace dh::housegen
