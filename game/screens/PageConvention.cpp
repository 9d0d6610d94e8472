#include "screens/PageConvention.h"

#include <limits>

#include "engine/app/Director.h"
#include "engine/base/Trace.h"
#include "engine/core/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiLoader.h"

using namespace engine;

namespace {

// An invisible child that stands for its page or panel: it reports the opening and the closing
// and knows how to close it.
class PageMark : public Node {
 public:
  PageMark(std::string name, std::function<void()> close) : name_(std::move(name)), close_(std::move(close)) {}

  void onEnter() override {
    Node::onEnter();
    report(true);
  }
  void onExit() override {
    report(false);
    Node::onExit();
  }
  void close() {
    if (!close_) return;
    RefPtr<PageMark> self(this);  // closing removes the page, and this mark with it
    std::function<void()> call = close_;
    call();
  }

 private:
  void report(bool open) const {
    if (trace::enabled()) trace::emit("page", {{"name", name_}, {"open", open}});
  }

  std::string name_;
  std::function<void()> close_;
};

// The mark drawn last under `node`: children in reverse drawing order, deepest first.
PageMark* topMostMark(Node* node) {
  if (!node->isVisible()) return nullptr;
  node->sortAllChildren();
  const std::vector<Node*>& children = node->getChildren();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (PageMark* mark = topMostMark(*child)) return mark;
  }
  return dynamic_cast<PageMark*>(node);
}

void closeTopOfRunningScene() {
  if (Scene* scene = Director::getInstance()->getRunningScene()) closeTopPage(scene);
}

}  // namespace

void markPage(Node* page, const std::string& name, std::function<void()> close) {
  PageMark* mark = makeAutoreleased<PageMark>(name, std::move(close));
  // First in drawing order, so that a panel's mark, further down the tree, is found before it.
  page->addChild(mark, std::numeric_limits<int>::min());
}

bool closeTopPage(Node* root) {
  PageMark* mark = root ? topMostMark(root) : nullptr;
  if (!mark) return false;
  mark->close();
  return true;
}

void listenForBackKeys(Node* owner) {
  EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
  auto* keyboard = EventListenerKeyboard::create();
  keyboard->onKeyPressed = [](const std::string& key) {
    if (key == "Escape") closeTopOfRunningScene();
  };
  dispatcher->addEventListenerWithSceneGraphPriority(keyboard, owner);
  auto* pad = EventListenerController::create();
  pad->onButton = [](const std::string& button, bool pressed) {
    if (pressed && button == "b") closeTopOfRunningScene();
  };
  dispatcher->addEventListenerWithSceneGraphPriority(pad, owner);
}

UiPage loadUiPage(const std::string& file, const std::string& rootName) {
  ui::Widget* tree = ui::UiLoader::load(file);
  if (!tree) return {};
  ui::Layout* root = ui::Layout::create();
  root->addChild(tree);
  tree->setName(rootName);
  tree->setContentSize(Director::getInstance()->getWinSize());
  tree->setTouchEnabled(true);
  return {root, tree};
}
