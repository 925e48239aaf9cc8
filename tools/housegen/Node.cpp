/*
 * Grows the scene tree, converts poses between world and parent frames, and turns the finished
 * tree into JSON. Both root and add go through create, which hands out ids and refuses duplicate
 * sibling names. Component and script values hold references as ids from ref; objects replaces
 * them with paths computed from the parents at that moment, so nodes may be referred to before the
 * tree is complete.
 */
#include "Node.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace dh::housegen {
namespace {

// Copies a value, descending through arrays and objects. An object holding "$ref" is replaced
// whole by the path text, so other keys beside it are dropped.
Json resolve(const Scene& scene, const Json& value) {
  if (value.is_object() && value.contains("$ref")) {
    const Node* n = scene.byId(value["$ref"].get<int>());
    if (!n) throw std::runtime_error("reference to a node that was never built");
    return n->path();
  }
  if (value.is_array()) {
    Json out = Json::array();
    for (const auto& v : value) out.push_back(resolve(scene, v));
    return out;
  }
  if (value.is_object()) {
    Json out = Json::object();
    for (auto it = value.begin(); it != value.end(); ++it) out[it.key()] = resolve(scene, it.value());
    return out;
  }
  return value;
}

bool isZero(Vec3 v) { return v.x == 0 && v.y == 0 && v.z == 0; }

// Fields at their default are left out, so a plain node yields just its name. Children follow by
// recursion, in the order they were added.
Json objectOf(const Node& n) {
  Json o = Json::object();
  o["name"] = n.name;
  if (n.tag != "Untagged") o["tag"] = n.tag;
  if (!n.active) o["active"] = false;
  if (!isZero(n.pos)) o["position"] = vec(n.pos);
  if (!isZero(n.rot)) o["rotation"] = vec(n.rot);
  if (n.scale != Vec3(1)) o["scale"] = vec(n.scale);
  if (n.isStatic) o["static"] = true;
  for (auto it = n.components.begin(); it != n.components.end(); ++it) o[it.key()] = resolve(*n.scene, it.value());
  if (!n.scripts.empty()) {
    Json scripts = Json::array();
    for (const auto& s : n.scripts) scripts.push_back(resolve(*n.scene, s));
    o["scripts"] = scripts;
  }
  if (!n.children.empty()) {
    Json kids = Json::array();
    for (const auto& c : n.children) kids.push_back(objectOf(*c));
    o["children"] = kids;
  }
  return o;
}

}  // namespace

Node& Node::add(const std::string& childName) { return scene->create(this, childName); }

Node& Scene::root(const std::string& name) { return create(nullptr, name); }

void Scene::moveRootBefore(const std::string& name, const std::string& before) {
  const auto named = [&](const std::string& n) {
    const auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& r) { return r->name == n; });
    if (it == roots_.end()) throw std::runtime_error("no root object named \"" + n + "\"");
    return it;
  };
  const auto from = named(name);
  auto moved = std::move(*from);
  // The emptied slot must go before the next search, which reads the name of every root it passes.
  // Erasing also shifts the positions, so `before` is looked up afterwards.
  roots_.erase(from);
  roots_.insert(named(before), std::move(moved));
}

// Slot 0 is a null placeholder, so ids start at 1 and an unset id of 0 finds nothing.
const Node* Scene::byId(int id) const { return id > 0 && id < int(byId_.size()) ? byId_[id] : nullptr; }

// The name check covers siblings only; the same name may appear under different parents. Nodes
// live on the heap, so the returned reference survives later growth of the sibling list.
Node& Scene::create(Node* parent, const std::string& name) {
  auto& siblings = parent ? parent->children : roots_;
  for (const auto& s : siblings)
    if (s->name == name)
      throw std::runtime_error("two objects named \"" + name + "\" under " + (parent ? parent->path() : "the scene"));
  auto n = std::make_unique<Node>();
  n->scene = this;
  n->id = int(byId_.size());
  n->name = name;
  n->parent = parent;
  byId_.push_back(n.get());
  siblings.push_back(std::move(n));
  return *siblings.back();
}

Json Scene::objects() const {
  Json out = Json::array();
  for (const auto& r : roots_) out.push_back(objectOf(*r));
  return out;
}

Node* Node::child(const std::string& childName) const {
  for (const auto& c : children)
    if (c->name == childName) return c.get();
  return nullptr;
}

std::string Node::path() const { return parent ? parent->path() + "/" + name : name; }

Quat Node::worldRotation() const { return parent ? parent->worldRotation() * localRotation() : localRotation(); }

Vec3 Node::worldPosition() const { return parent ? parent->toWorld(pos) : pos; }

// Scales by this node's own scale, then rotates, then shifts; setWorldPosition undoes these steps
// in reverse.
Vec3 Node::toWorld(Vec3 local) const { return worldPosition() + worldRotation() * (local * scale); }

void Node::setWorldPosition(Vec3 world) {
  if (!parent) {
    pos = world;
    return;
  }
  // Uses the parent's pose as it is now, so place parents first. With an unrotated parent at x 10
  // and scale 2, world x 14 becomes local x 2.
  pos = glm::inverse(parent->worldRotation()) * (world - parent->worldPosition()) / parent->scale;
}

void Node::setWorldRotation(Quat world) {
  rot = eulerOf(parent ? glm::inverse(parent->worldRotation()) * world : world);
}

// Each type gets one entry per node. The reference points into a vector, so adding another script
// to this node can invalidate it: finish with it first.
Json& Node::script(const std::string& type) {
  for (auto& s : scripts)
    if (s["type"] == type) return s;
  Json s = Json::object();
  s["type"] = type;
  s["fields"] = Json::object();
  scripts.push_back(s);
  return scripts.back();
}

Json ref(const Node& node) {
  Json r = Json::object();
  r["$ref"] = node.id;
  return r;
}

// glm indexes by column first, so m[2][1] is column 2, row 1, which holds -sin x for the turn
// order z, x, y.
Vec3 eulerOf(Quat q) {
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // Rounding can push the value slightly past 1, where asin would return NaN.
  const double sinX = std::clamp(-double(m[2][1]), -1.0, 1.0);
  double x = std::asin(sinX), y, z;
  // A float matrix at x = ±90 comes out a hair short of it, with the turns about y and z left in noise
  // in the other branch: read the whole turn into y there, as the game reads such rotations.
  if (std::fabs(sinX) > 1 - 1e-6) {
    x = std::copysign(1.5707963267948966, sinX);
    // At x = 90 the other two turns share one axis: y 30 with z 10 is the same rotation as y 20
    // with z 0. At x = -90 they add up instead, to y 40.
    y = std::atan2(-double(m[0][2]), double(m[0][0]));
    z = 0;
  } else {
    y = std::atan2(double(m[2][0]), double(m[2][2]));
    z = std::atan2(double(m[0][1]), double(m[1][1]));
  }
  constexpr double kDeg = 57.29577951308232;
  auto deg = [](double r) {
    double d = r * kDeg;
    // -180 and 180 are the same turn; this picks 180.
    if (d <= -180) d += 360;
    return tidy(d) == -0.0 ? 0.0 : tidy(d);
  };
  return Vec3(float(deg(x)), float(deg(y)), float(deg(z)));
}

double tidy(double v) {
  const double r = std::round(v * 10000.0) / 10000.0;
  // Rounding -0.00001 gives negative zero, which would be written as "-0.0"; the comparison treats
  // it as zero and returns a plain one.
  return r == 0 ? 0.0 : r;
}

Json vec(Vec3 v) { return Json::array({tidy(v.x), tidy(v.y), tidy(v.z)}); }
Json vec(Vec2 v) { return Json::array({tidy(v.x), tidy(v.y)}); }

}  // namespace dh::housegen
