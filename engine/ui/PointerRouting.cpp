// How pointer presses, drags and releases reach the UI's widgets.
#include "engine/ui/System.h"

namespace dh::ui {

namespace {

bool stopsPointers(const Node& n) { return n.raycast() && ((n.image() && n.image()->enabled()) || n.text()); }

bool takesPointers(const Node& n) {
  return n.button() || n.toggle() || n.slider() || n.joystick() || n.hearsPointers();
}

}  // namespace

Node* System::hitAt(Vec2 pos) const {
  // Later nodes are drawn on top, so the search runs backwards and the first match is the topmost.
  for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it) {
    Node& n = **it;
    if (stopsPointers(n) && n.rect().onScreen().contains(pos) && n.shown()) return &n;
  }
  return nullptr;
}

Node* System::receiverAt(Vec2 pos) const {
  // Climbs from the hit node, so a press on a text inside a button reaches the button. Nodes lying
  // behind the hit one are not tried.
  Node* n = hitAt(pos);
  while (n && !takesPointers(*n)) n = n->parent();
  return n;
}

Node* System::pointerDown(int pointerId, Vec2 pos) {
  showKeyHints(pointerId < 0);  // the mouse is -1, touches 0, 1, ...
  input_.down(pointerId, pos);
  Node* n = receiverAt(pos);
  // A press that nothing took is stored as nullptr, so sliding onto a widget afterwards does not
  // operate it.
  pressed_[pointerId] = n;
  if (!n) return nullptr;
  if (n->slider()) n->slider()->follow(pos.x, n->rect().onScreen());
  if (n->joystick()) n->joystick()->press(pointerId, pos);
  return n;
}

void System::pointerMove(int pointerId, Vec2 pos) {
  input_.move(pointerId, pos);
  auto it = pressed_.find(pointerId);
  if (it == pressed_.end() || !it->second) return;
  // The drag goes to the node that took the press, even once the pointer has left its rectangle.
  Node& n = *it->second;
  if (n.slider()) n.slider()->follow(pos.x, n.rect().onScreen());
  if (n.joystick()) n.joystick()->drag(pointerId, pos);
}

Node* System::pointerUp(int pointerId, Vec2 pos) {
  input_.up(pointerId, pos);
  auto it = pressed_.find(pointerId);
  if (it == pressed_.end()) return nullptr;
  Node* n = it->second;
  // Forgotten before any operation runs, so the press is already over for code called from here.
  pressed_.erase(it);
  if (!n) return nullptr;
  // Comes before the click test, so the stick recentres wherever the pointer is lifted.
  if (n->joystick()) n->joystick()->release(pointerId);
  // A click: released over the node it went down on, which is still shown there.
  if (receiverAt(pos) == n) {
    if (n->button()) runOperation(*n, n->button()->op);
    if (n->toggle()) n->toggle()->setIsOn(!n->toggle()->isOn());
  }
  return n;
}

}  // namespace dh::ui
