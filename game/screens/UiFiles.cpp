/*
 * Resolves the slots of the header's tables to nodes. The header's find() checks the asked kind
 * against the table, reporting a mismatch through reportKindMismatch(), and then calls findNode(),
 * which walks the path pathOf() has filled in. Apart from that, kindOf() and isOfKind() judge a
 * node by its actual class.
 */
#include "screens/UiFiles.h"

#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace ui_files {

const char* kindName(Kind kind) {
  switch (kind) {
    case Kind::Widget: return "Widget";
    case Kind::Layout: return "Layout";
    case Kind::Button: return "Button";
    case Kind::ImageView: return "ImageView";
    case Kind::Text: return "Text";
    case Kind::ScrollView: return "ScrollView";
    case Kind::PageView: return "PageView";
    case Kind::ListView: return "ListView";
  }
  return "Widget";
}

Kind kindOf(const Node* node) {
  // Most derived first: a list view is a scroll view is a layout.
  if (dynamic_cast<const ui::ListView*>(node)) return Kind::ListView;
  if (dynamic_cast<const ui::PageView*>(node)) return Kind::PageView;
  if (dynamic_cast<const ui::ScrollView*>(node)) return Kind::ScrollView;
  if (dynamic_cast<const ui::Layout*>(node)) return Kind::Layout;
  if (dynamic_cast<const ui::Button*>(node)) return Kind::Button;
  if (dynamic_cast<const ui::ImageView*>(node)) return Kind::ImageView;
  if (dynamic_cast<const ui::Text*>(node)) return Kind::Text;
  // Null and nodes that are not widgets end here too, so this answer alone does not prove a
  // widget; isOfKind() does tell them apart.
  return Kind::Widget;
}

// Derived widgets count as well: a list view passes as ScrollView and Layout, while kindOf() gives
// ListView alone.
bool isOfKind(Node* node, Kind kind) {
  switch (kind) {
    case Kind::Widget: return dynamic_cast<ui::Widget*>(node) != nullptr;
    case Kind::Layout: return dynamic_cast<ui::Layout*>(node) != nullptr;
    case Kind::Button: return dynamic_cast<ui::Button*>(node) != nullptr;
    case Kind::ImageView: return dynamic_cast<ui::ImageView*>(node) != nullptr;
    case Kind::Text: return dynamic_cast<ui::Text*>(node) != nullptr;
    case Kind::ScrollView: return dynamic_cast<ui::ScrollView*>(node) != nullptr;
    case Kind::PageView: return dynamic_cast<ui::PageView*>(node) != nullptr;
    case Kind::ListView: return dynamic_cast<ui::ListView*>(node) != nullptr;
  }
  return false;
}

std::string pathOf(const Slot& slot, int n) {
  std::string path = slot.path;
  // The search resumes behind the inserted digits. "Button_level#" with 12 becomes
  // "Button_level12"; a path without "#" ignores the number.
  for (size_t at = path.find('#'); at != std::string::npos; at = path.find('#', at)) {
    std::string number = std::to_string(n);
    path.replace(at, 1, number);
    at += number.size();
  }
  return path;
}

Node* findNode(Node* root, const Slot& slot, int n) {
  std::string path = pathOf(slot, n);
  Node* node = root;
  // For "Panel_bag/PageView_bag" the steps start at 0 and 10, then start becomes 23, past the size
  // of 22, and the loop ends. A null root or a missing step ends it early with null.
  for (size_t start = 0; node && start <= path.size();) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    std::string step = path.substr(start, end - start);
    // "@203" looks for the child tagged 203; a lone "@" is taken as a name.
    node = step.size() > 1 && step[0] == '@' ? ui::childByTag(node, std::atoi(step.c_str() + 1)) : ui::childByName(node, step);
    start = end + 1;
  }
  return node;
}

void reportKindMismatch(const Slot& slot, Kind asked) {
  log("the widget \"%s\" is a %s in its file's table but was asked for as a %s", slot.path, kindName(slot.kind),
      kindName(asked));
}

}  // namespace ui_files
