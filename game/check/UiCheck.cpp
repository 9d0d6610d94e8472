// The UI description files, loaded with the game's own loader: every widget the screens look up
// (the tables of screens/UiFiles.h), and the texts the files show.
#include "check/AssetCheck.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLoader.h"
#include "screens/UiFiles.h"

using namespace engine;

namespace asset_check {

namespace {

// "Panel_info/@201" reads "Panel_info/tag 201".
std::string describePath(const std::string& path) {
  std::string out;
  // Each pass takes one step up to the next slash; at the last step `end` is the path's size, so
  // `start` passes it and the loop ends. An empty path makes one empty step.
  for (size_t start = 0; start <= path.size();) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    std::string step = path.substr(start, end - start);
    out += (start ? "/" : "") + (step.size() > 1 && step[0] == '@' ? "tag " + step.substr(1) : step);
    start = end + 1;
  }
  return "widget \"" + out + "\"";
}

std::string withArticle(ui_files::Kind kind) {
  std::string name = ui_files::kindName(kind);
  return (kind == ui_files::Kind::ImageView ? "an " : "a ") + name;
}

// `n` is the number for a numbered slot's path and 0 for the others. The kind is compared only
// when the widget is found, so a call adds at most one line.
void checkSlot(const ui_files::File& file, const ui_files::Slot& slot, int n, Node* tree, Report& report) {
  std::string where = describePath(ui_files::pathOf(slot, n));
  Node* node = ui_files::findNode(tree, slot, n);
  std::string expected = withArticle(slot.kind);
  if (!node) {
    report.add(treePath(file.name), where, std::string("missing: ") + file.shownBy + " looks it up as " + expected);
  } else if (!ui_files::isOfKind(node, slot.kind)) {
    report.add(treePath(file.name), where,
               "is " + withArticle(ui_files::kindOf(node)) + ", " + file.shownBy + " takes it as " + expected);
  }
}

// Every text and button title of the tree, named by its path of names ("#3" for the fourth
// child where a widget has no name).
void collectTexts(Node* node, const std::string& path, const std::string& file, std::vector<ShownText>& texts) {
  // Walks the tree depth first, parent before children. Empty strings are added too; checkGlyphs
  // passes over them.
  if (auto* text = dynamic_cast<ui::Text*>(node)) texts.push_back({file, path, text->getFontName(), text->getString()});
  if (auto* button = dynamic_cast<ui::Button*>(node)) {
    texts.push_back({file, path + " title", button->getTitleFontName(), button->getTitleText()});
  }
  const std::vector<Node*>& children = node->getChildren();
  for (size_t i = 0; i < children.size(); ++i) {
    const std::string& name = children[i]->getName();
    std::string step = name.empty() ? "#" + std::to_string(i) : name;
    // The root is called with an empty path, so its own name is left out and paths begin at its
    // children.
    collectTexts(children[i], path.empty() ? step : path + "/" + step, file, texts);
  }
}

}  // namespace

void checkUiFiles(Report& report, std::vector<ShownText>& texts) {
  for (const ui_files::File& file : ui_files::kFiles) {
    // RefPtr keeps the loaded tree alive while the slots and texts are read.
    RefPtr<ui::Widget> tree(ui::UiLoader::load(file.name));
    if (!tree) {
      report.add(treePath(file.name), "", std::string("missing or unreadable: ") + file.shownBy + " cannot show it");
      continue;
    }
    for (size_t i = 0; i < file.count; ++i) {
      const ui_files::Slot& slot = file.slots[i];
      if (!slot.numbered()) checkSlot(file, slot, 0, tree.get(), report);
      // A numbered slot stands for a run of widgets, both ends included: first 3 and last 5 mean
      // three lookups. For a plain slot the loop ends at once, after the single check above.
      for (int n = slot.first; slot.numbered() && n <= slot.last; ++n) checkSlot(file, slot, n, tree.get(), report);
    }
    collectTexts(tree.get(), "", treePath(file.name), texts);
  }
}

}  // namespace asset_check
