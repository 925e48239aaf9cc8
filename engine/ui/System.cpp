/*
 * Owns the nodes and passes operations to the handler, doing nothing when none is set.
 */
#include "engine/ui/System.h"

namespace dh::ui {

System::System(std::shared_ptr<const Font> font) : font_(std::move(font)) {}

Node& System::createNode(Node* parent, const nlohmann::json& object) {
  nodes_.push_back(std::make_unique<Node>(*this, parent, object, int(nodes_.size())));
  return *nodes_.back();
}

void System::clear() {
  // pressed_ holds raw pointers into nodes_, so it must not outlive them.
  pressed_.clear();
  nodes_.clear();
}

void System::runOperation(Node& node, const std::string& op) {
  if (onOperation_) onOperation_(node, op);
}

}  // namespace dh::ui
