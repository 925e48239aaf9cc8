/*
 * Builds UI nodes for a scene's objects and routes pointers and simulated presses through them to
 * scripts. Attaching first creates the nodes, then links handles and bindings, which may name
 * objects that come later; scriptsCreated() must follow before targeted bindings can reach their
 * scripts. objects_ leads from a node back to its object, and the object's uiNode leads the other
 * way. Input that may run script code goes through routed(), which brings the screen size up to
 * date and reports faults.
 */
#include "engine/runtime/UiScene.h"

#include <algorithm>
#include <iostream>
#include <stdexcept>

namespace dh {
namespace {

// A path is tried below the owner first and in the whole scene second, so a widget's own part wins
// over a namesake elsewhere.
ui::Node& handleNode(Object& owner, const std::string& path, const std::string& key, const ObjectIndex& index) {
  Object* h = ObjectIndex::findBelow(&owner, path);
  std::string why;
  if (!h) h = index.find(path, &why);
  if (!h) throw std::runtime_error(key + ": " + why);
  auto* n = static_cast<ui::Node*>(h->uiNode);
  if (!n) throw std::runtime_error(key + ": '" + path + "' is not a UI object");
  return *n;
}

}  // namespace

UiScene::UiScene(Runtime& rt, std::shared_ptr<const ui::Font> font) : rt_(rt), ui_(std::move(font)) {
  // The handler captures this, so the scene must stay at one address while ui_ can call it. An
  // operation with no binding is ignored.
  ui_.setOperationHandler([this](ui::Node& n, const std::string& op) {
    if (const auto it = bindings_.find({&n, op}); it != bindings_.end()) it->second.run(rt_);
  });
}

void UiScene::attach(const SceneParts& scene) {
  detachAll();
  syncScreen();
  ObjectIndex index;
  for (Object* o : scene.objects) index.add(o);
  Object* at = nullptr;
  try {
    for (std::size_t i = 0; i < scene.objects.size(); ++i) {
      at = scene.objects[i];
      ui::Node* parent = nullptr;
      // The nearest ancestor that already has a node becomes the parent, so scene.objects must
      // list parents before their children.
      for (Object* p = at->parent(); p && !parent; p = p->parent()) parent = nodeOf(*p);
      // Every object under a canvas is a UI object; one without UI keys is a group filling its parent.
      const nlohmann::json& keys = scene.extra[i];
      if (keys.is_null() && !parent) continue;
      attachComponents(*at, ui_.createNode(parent, keys.is_null() ? nlohmann::json::object() : keys));
    }
  } catch (const std::runtime_error& e) {
    detachAll();
    throw std::runtime_error("object '" + at->path() + "': " + e.what());
  }
  eachNode([&](ui::Node& n) { placeHandle(n, index); });
  eachNode([&](ui::Node& n) { bind(n, index); });
}

void UiScene::attachComponents(Object& o, ui::Node& n) {
  objects_[&n] = &o;
  o.uiNode = &n;
  o.rect_ = &n.rect();
  o.image_ = n.image();
  o.text_ = n.text();
  o.toggle_ = n.toggle();
  o.slider_ = n.slider();
  o.joystick_ = n.joystick();
  // Holds the object by reference: the node must not be asked whether it is shown after the object
  // is gone.
  n.setShownQuery([&o] { return o.activeInHierarchy(); });
}

void UiScene::placeHandle(ui::Node& n, const ObjectIndex& index) {
  Object& o = *objects_.at(&n);
  if (auto* j = n.joystick(); j && !j->handlePath().empty())
    j->setHandle(&handleNode(o, j->handlePath(), "joystick.handle", index));
  if (auto* s = n.slider(); s && !s->handlePath().empty())
    s->setHandle(&handleNode(o, s->handlePath(), "slider.handle", index));
}

void UiScene::bind(ui::Node& n, const ObjectIndex& index) {
  // emplace keeps the first entry for a key, so if a node's button and toggle name the same
  // operation, the button's binding stays. The toggle's is still constructed, and therefore still
  // checked.
  if (const ui::ButtonRecord* b = n.button())
    bindings_.emplace(std::pair{&n, b->op}, UiBinding(*b, "button", rt_, index));
  if (const ui::NodeToggle* t = n.toggle(); t && !t->action().op.empty())
    bindings_.emplace(std::pair{&n, t->action().op}, UiBinding(t->action(), "toggle", rt_, index));
}

void UiScene::scriptsCreated() {
  eachNode([&](ui::Node& n) {
    // Keys sort by node and then by text, so a node's bindings lie side by side and the walk stops
    // at the first key of another node.
    for (auto it = bindings_.lower_bound({&n, ""}); it != bindings_.end() && it->first.first == &n; ++it)
      it->second.resolveTarget();
    const auto& scripts = objects_.at(&n)->scripts();
    n.setHearsPointers(
        std::any_of(scripts.begin(), scripts.end(), [](const auto& s) { return s->scriptType().hearsPointers; }));
  });
}

void UiScene::eachNode(const std::function<void(ui::Node&)>& step) {
  // The error is kept until the loop has ended, because detachAll() clears the nodes being walked
  // and the map that names the object.
  std::string error;
  for (const auto& n : ui_.nodes()) {
    try {
      step(*n);
    } catch (const std::runtime_error& e) {
      error = "object '" + objects_.at(n.get())->path() + "': " + e.what();
      break;
    }
  }
  if (error.empty()) return;
  detachAll();
  throw std::runtime_error(error);
}

void UiScene::detachAll() {
  // Writes to the objects, so those still in the map must be alive when this runs.
  for (auto& [node, o] : objects_) {
    o->uiNode = nullptr;
    o->rect_ = nullptr;
    o->image_ = nullptr;
    o->text_ = nullptr;
    o->toggle_ = nullptr;
    o->slider_ = nullptr;
    o->joystick_ = nullptr;
  }
  objects_.clear();
  bindings_.clear();
  ui_.clear();
}

void UiScene::beforeScripts(float, float) { syncScreen(); }

void UiScene::routed(const std::function<void()>& route) {
  syncScreen();
  try {
    // Only a Fault is caught here; other exceptions pass on to the caller.
    route();
  } catch (const Fault& f) {
    rt_.reportFault(std::string("a UI handler: ") + f.what(), "from the screen's pointers");
  }
}

void UiScene::pointerDown(int pointerId, Vec2 pos) {
  routed([&] {
    ui::Node* n = ui_.pointerDown(pointerId, pos);
    // Delivered inside routed(), so a fault in the script's pointer handler is reported too.
    if (n && n->hearsPointers()) rt_.deliverPointer(*objects_.at(n), {pointerId, pos}, true);
  });
}

void UiScene::pointerMove(int pointerId, Vec2 pos) {
  routed([&] { ui_.pointerMove(pointerId, pos); });
}

void UiScene::pointerUp(int pointerId, Vec2 pos) {
  routed([&] {
    ui::Node* n = ui_.pointerUp(pointerId, pos);
    if (n && n->hearsPointers()) rt_.deliverPointer(*objects_.at(n), {pointerId, pos}, false);
  });
}

bool UiScene::press(Object& o) {
  ui::Node* n = nodeOf(o);
  if (!n || (!n->button() && !n->toggle())) return false;
  // True although nothing ran: the result says that the object is a button or toggle, not that it
  // reacted.
  if (!n->shown()) return true;
  routed([&] {
    if (n->button()) n->runOperation(n->button()->op);
    if (n->toggle()) n->toggle()->setIsOn(!n->toggle()->isOn());
  });
  return true;
}

bool UiScene::shown(const Object& o) const {
  const ui::Node* n = nodeOf(o);
  return n && n->shown();
}

bool UiScene::setJoystick(Object& o, float horizontal, float vertical) {
  ui::Node* n = nodeOf(o);
  if (!n || !n->joystick()) return false;
  ui::NodeJoystick& stick = *n->joystick();
  // Letting go needs no position, so it returns before the screen size and rectangle are
  // consulted.
  if (horizontal == 0 && vertical == 0) {
    stick.release(kSyntheticThumb);
    return true;
  }
  syncScreen();
  const ui::Rect r = n->rect().onScreen();
  const Vec2 offset = ui::NodeJoystick::offsetFor(Vec2(horizontal, vertical));
  // An offset of length 1 lands half the shorter side from the centre: in a 200 by 100 rectangle,
  // (1, 0) is 50 pixels to the right.
  const Vec2 at = r.center() + offset * (std::min(r.size().x, r.size().y) * 0.5f);
  // The first call presses; while the synthetic thumb still drives the stick, later ones drag it.
  if (stick.driver() == kSyntheticThumb) stick.drag(kSyntheticThumb, at);
  else stick.press(kSyntheticThumb, at);
  return true;
}

bool UiScene::pressButtonBoundTo(const std::string& op) {
  // Hidden buttons are passed over, so when several share an operation the first shown one is
  // pressed.
  for (const auto& n : ui_.nodes())
    if (n->button() && plainName(n->button()->op) == plainName(op) && n->shown()) return press(*objects_.at(n.get()));
  return false;
}

bool UiScene::holdFirstJoystick(float horizontal, float vertical) {
  // Takes the first joystick in node order, shown or not.
  for (const auto& n : ui_.nodes())
    if (n->joystick()) return setJoystick(*objects_.at(n.get()), horizontal, vertical);
  return false;
}

std::optional<Vec2> UiScene::rectCentre(const Object& o) {
  const ui::Node* n = nodeOf(o);
  if (!n) return std::nullopt;
  // The rectangle's place on screen depends on the screen size, which may have changed since the
  // last frame.
  syncScreen();
  return n->rect().onScreen().center();
}

}  // namespace dh
