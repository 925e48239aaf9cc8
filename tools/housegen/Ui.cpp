/*
 * Turns the UI plan into scene nodes. buildUi makes one root per canvas and walks its widgets
 * depth first, merging each with its styles before making a node from it. Looks, text styles and
 * labels are found by name during the walk, and an unknown name throws. Scripts and wires are
 * handed to the Build rather than attached here; buildWiring reads them from there, so this pass
 * has to run before it.
 */
#include "Ui.h"

#include <map>
#include <stdexcept>

namespace dh::housegen {
namespace {

// A widget's keys, as ui.json writes them.
const char* const kWidgetKeys[] = {"name",    "style",   "active",   "at",       "pivot",     "pos",    "size",
                                   "raycast", "image",   "text",     "label",    "labelText", "string", "button",
                                   "toggle",  "slider",  "joystick", "animator", "sound",     "wires",  "group",
                                   "scripts", "keyHint", "handed",   "children"};

// The tables are references into the plan, which has to outlive this. labelIndex maps a label's id
// to its position in the labels list.
struct UiPlan {
  const Json& looks;
  const Json& texts;
  const Json& styles;
  const Json& labels;
  std::map<std::string, int> labelIndex;
};

// The widget with its style's keys under its own; the style's children come before its own.
Json styled(const UiPlan& p, Json w) {
  // A style may itself name a style, so this repeats until none is left. The widget's style key is
  // erased before the merge, or it would overwrite the one its style inherits from. The widget's
  // keys are written last and win: size [200, 40] on the widget replaces [100, 100] from the
  // style.
  while (w.contains("style")) {
    const std::string name = w.at("style");
    if (!p.styles.contains(name)) throw std::runtime_error("no UI style named " + name);
    Json s = p.styles.at(name);
    w.erase("style");
    Json children = s.value("children", Json::array());
    for (const Json& c : w.value("children", Json::array())) children.push_back(c);
    for (auto it = w.begin(); it != w.end(); ++it) s[it.key()] = it.value();
    if (!children.empty()) s["children"] = children;
    w = s;
  }
  // Checked after the merge, so a misspelt key in a style is caught too, once a widget uses it.
  for (auto it = w.begin(); it != w.end(); ++it) {
    bool known = false;
    for (const char* k : kWidgetKeys) known = known || it.key() == k;
    if (!known) throw std::runtime_error("widget " + w.value("name", std::string("?")) + ": unknown key " + it.key());
  }
  return w;
}

// A look or a text style by name, or the component itself.
Json named(const Json& table, const Json& v, const char* what) {
  // Anything but a string is taken as the component written out in place.
  if (!v.is_string()) return v;
  if (!table.contains(v.get<std::string>()))
    throw std::runtime_error(std::string("no UI ") + what + " named " + v.get<std::string>());
  return table.at(v.get<std::string>());
}

Json rectOf(const Json& w) {
  Json ui = Json::object();
  const Json anchor = w.value("at", Json::array({0.5, 0.5}));
  ui["anchor"] = anchor;
  // Without a pivot of its own the widget takes the anchor's value: "at" [0, 1] gives pivot [0,
  // 1], and no "at" gives the centre for both.
  ui["pivot"] = w.value("pivot", anchor);
  ui["pos"] = w.value("pos", Json::array({0, 0}));
  ui["size"] = w.value("size", Json::array({100, 100}));
  if (w.contains("raycast")) ui["raycast"] = w.at("raycast");
  return ui;
}

void widget(Build& b, const UiPlan& p, Node& parent, const Json& entry);

// Puts label `id` on the widget's own text, or on a "Label" child in the widget's label style.
void label(Build& b, const UiPlan& p, Node& n, const Json& w) {
  const std::string id = w.at("label");
  auto it = p.labelIndex.find(id);
  if (it == p.labelIndex.end()) throw std::runtime_error("no label text " + id);
  Node* shows = &n;
  if (!w.contains("text")) {
    if (!w.contains("labelText")) throw std::runtime_error("widget " + n.name + " has a label but no text style");
    shows = &n.add("Label");
    shows->components["text"] = named(p.texts, w.at("labelText"), "text style");
  }
  // The English text replaces any the text style or "string" gave.
  shows->components["text"]["text"] = p.labels.at(it->second).at("ENG");
  // The group entry is the label's index in the plan, so the group's order matches the label list.
  b.put("labels", it->second, *shows);
}

void widget(Build& b, const UiPlan& p, Node& parent, const Json& entry) {
  const Json w = styled(p, entry);
  Node& n = parent.add(w.at("name"));
  n.active = w.value("active", true);
  // One placement key is enough to get a full rectangle, with defaults for the rest; a widget with
  // none of them gets no "ui" component.
  for (const char* k : {"at", "pivot", "pos", "size", "raycast"})
    if (w.contains(k)) {
      n.components["ui"] = rectOf(w);
      break;
    }
  if (w.contains("image")) n.components["image"] = named(p.looks, w.at("image"), "look");
  if (w.contains("text")) n.components["text"] = named(p.texts, w.at("text"), "text style");
  // A "string" needs a "text" to go into; at() throws when the widget has none.
  if (w.contains("string")) n.components.at("text")["text"] = w.at("string");
  if (w.contains("button")) n.components["button"] = Json::object({{"op", w.at("button")}});
  for (const char* k : {"toggle", "slider", "joystick", "animator", "sound", "keyHint"})
    if (w.contains(k)) n.components[k] = w.at(k);
  for (const Json& f : w.value("wires", Json::array())) b.wire(f, n);
  if (w.contains("group")) b.put(w.at("group").at(0), w.at("group").at(1), n);
  if (w.value("handed", false)) b.append("handed", n);  // takes the other side for the left hand
  for (const Json& s : w.value("scripts", Json::array())) b.scriptOn(n, s);
  for (const Json& c : w.value("children", Json::array())) widget(b, p, n, c);
  // Comes after the children, so an added "Label" follows them.
  if (w.contains("label")) label(b, p, n, w);
}

}  // namespace

void buildUi(Build& b) {
  const Json& ui = b.plan().ui;
  UiPlan p{ui.at("looks"), ui.at("texts"), ui.at("styles"), b.plan().labels, {}};
  // Should two labels share an id, the later index is kept.
  for (size_t i = 0; i < p.labels.size(); ++i) p.labelIndex[p.labels.at(i).at("id")] = int(i);
  for (const Json& c : ui.at("canvases")) {
    Node& canvas = b.scene().root(c.at("name"));
    canvas.components["canvas"] = ui.at("reference");
    for (const Json& w : c.at("children")) widget(b, p, canvas, w);
  }
}

}  // namespace dh::housegen
