// Fuzzes the UI description loader and the widgets it builds. Each input is the text of a
// description; what loads is put in a running scene, tapped, dragged, wheeled, stepped and
// drawn (on the null device), so the widgets meet whatever sizes, scales and nesting the
// input gives them. A tree past the loader's limits, or a scroll position that is not a
// finite number, is a finding.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/app/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/resource/Caches.h"
#include "engine/storage/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiLoader.h"

namespace {

using namespace engine;

Scene* runningScene() {
  static Scene* scene = [] {
    FileUtils* files = FileUtils::getInstance();
    files->setAssetRoot(HERO_FIXTURE_DIR);
    files->setSearchPaths({"ui"});
    Scene* created = Scene::create();
    Director::getInstance()->runWithScene(created);
    Director::getInstance()->stepLogic();
    // The scene and the cached textures go before the leak check at exit, while the caches
    // (made first, so gone last) are still there.
    purgeCaches();
    std::atexit([] {
      Director::destroy();
      AutoreleasePool::getInstance()->clear();
    });
    return created;
  }();
  return scene;
}

struct TreeSize {
  int nodes = 0, depth = 0;
};

TreeSize measure(Node* node) {
  TreeSize size{1, 1};
  for (Node* child : node->getChildren()) {
    TreeSize below = measure(child);
    size.nodes += below.nodes;
    size.depth = std::max(size.depth, below.depth + 1);
  }
  return size;
}

bool scrollPositionsFinite(Node* node) {
  if (auto* view = dynamic_cast<ui::ScrollView*>(node)) {
    Vec2 at = view->getInnerContainerPosition();
    if (!std::isfinite(at.x) || !std::isfinite(at.y)) return false;
  }
  for (Node* child : node->getChildren()) {
    if (!scrollPositionsFinite(child)) return false;
  }
  return true;
}

void play(Director* director) {
  EventDispatcher* input = director->getEventDispatcher();
  auto frame = [director] { director->stepLogic(); };
  input->touchBegan(Vec2(480, 320));
  frame();
  input->touchEnded(Vec2(480, 320));
  frame();
  input->touchBegan(Vec2(700, 300));
  for (int i = 1; i <= 4; ++i) {
    input->touchMoved(Vec2(700 - 120 * i, 300 + 40 * i));
    frame();
  }
  input->touchEnded(Vec2(220, 460));
  input->wheelScrolled(Vec2(300, 300), Vec2(1, -2));
  for (int i = 0; i < 30; ++i) frame();
  director->drawFrame();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  Scene* scene = runningScene();
  Director* director = Director::getInstance();
  std::string text(reinterpret_cast<const char*>(bytes), size);
  if (ui::Widget* root = ui::UiLoader::loadFromString(text, "fuzz.json")) {
    // Scroll views add a container between a widget and its children.
    TreeSize tree = measure(root);
    if (tree.nodes > 2 * ui::UiLoader::kMaxWidgets || tree.depth > 2 * ui::UiLoader::kMaxDepth) __builtin_trap();
    scene->addChild(root);
    play(director);
    if (!scrollPositionsFinite(root)) __builtin_trap();
    root->removeFromParent();
  }
  AutoreleasePool::getInstance()->clear();
  resetMissingAssetReports();
  return 0;
}
