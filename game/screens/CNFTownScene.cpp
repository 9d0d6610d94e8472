#include "screens/CNFTownScene.h"

#include "data/GameData.h"
#include "engine/app/Director.h"
#include "engine/audio/AudioEngine.h"
#include "engine/resource/Caches.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/UiLoader.h"
#include "rules/Screen.h"
#include "rules/Sounds.h"
#include "screens/CNormalFb.h"
#include "screens/CRoleLayer.h"
#include "screens/CSkillsLayer.h"
#include "screens/GameMapLayer.h"
#include "screens/JiangLiLayer.h"
#include "screens/OptionsLayer.h"
#include "screens/PageConvention.h"
#include "screens/PageWidgets.h"
#include "screens/SceneTrace.h"
#include "screens/ShopTabLayer.h"
#include "screens/UiFiles.h"

using namespace engine;

namespace {

// The row of buttons, left to right, and the page each one opens.
struct HubButton {
  const char* picture;  // normal and pressed alike
  int tag;              // the menu item's tag
  Vec2 placed;          // where the page is placed in the hub
  Node* (*create)();    // builds the page; nullptr when it cannot be built
};

// The order here is the order on screen and the index openPage takes; the numbers in the picture
// names do not follow it. The lambdas must capture nothing, since create is a plain function
// pointer.
const HubButton kHubButtons[CNFTownScene::kButtons] = {
    {"b1.png", 0, {0, -20}, []() -> Node* { return CRoleLayer::create(); }},
    {"b2.png", 1, {0, -20}, []() -> Node* { return CSkillsLayer::create(); }},
    {"b3.png", 2, {0, 0}, []() -> Node* { return CNormalFb::create(); }},
    {"b6.png", 3, {0, 0}, []() -> Node* { return JiangLiLayer::create(); }},
    {"b4.png", 4, {0, 0}, []() -> Node* { return ShopTabLayer::create(2); }},
    {"b5.png", Node::kInvalidTag, {0, 0}, []() -> Node* { return GameMapLayer::create(); }},
};

}  // namespace

Scene* CNFTownScene::CreateTownScene(int first, int second) {
  CNFTownScene* layer = CreateLayer(first, second);
  // Checked before the scene is made, so a failed hub gives nullptr and not an empty scene.
  if (!layer) return nullptr;
  Scene* scene = Scene::create();
  scene->addChild(layer);
  traceScene("town");
  return scene;
}

CNFTownScene* CNFTownScene::CreateLayer(int first, int second) {
  return engine::makeAutoreleased<CNFTownScene>(&CNFTownScene::Init, first, second);
}

bool CNFTownScene::Init(int first, int second) {
  if (!Layer::init()) return false;
  first_ = first;
  second_ = second;
  build();
  languageShown_ = OptionsLayer::rebuildInEachLanguage(this, [this] { build(); });
  GameData::shareGameData();
  AudioEngine::getInstance()->playBackgroundMusic(rules::kTownTune, false);
  listenForBackKeys(this);
  return true;
}

void CNFTownScene::build() {
  Size win = Director::getInstance()->getWinSize();
  Sprite* background = Sprite::create("mainscenebg.png");
  background->setPosition(win.width / 2, win.height / 2);
  background->setScale(win.width / rules::kDesignWidth, win.height / rules::kDesignHeight);
  addChild(background, 0);

  std::vector<MenuItem*> items;
  for (int i = 0; i < kButtons; ++i) {
    const HubButton& button = kHubButtons[i];
    MenuItemImage* item = MenuItemImage::create(button.picture, button.picture, [this, i](Ref*) { openPage(i); });
    item->setTag(button.tag);
    items.push_back(item);
  }
  menu_ = Menu::createWithArray(items);
  menu_->alignItemsHorizontallyWithPadding(0);
  Size button = items[0]->getContentSize();
  menu_->setPosition(win.width - 3 * button.width, button.height / 2);
  addChild(menu_, 0, kMenuTag);
  addChild(OptionsLayer::createCornerButton([this] { openOptions(); }), 0);
}

// The pages' pictures are decoded while the player looks at the town, so that a page opens in
// the frame it is tapped: from the frame after the town has taken over, when what the scene
// before showed is gone, so the two are never held at once.
void CNFTownScene::onEnterTransitionDidFinish() {
  Layer::onEnterTransitionDidFinish();
  scheduleOnce([](float) { prefetchPages(); }, 0, "prefetchPages");
}

void CNFTownScene::prefetchPages() {
  std::vector<std::string> pictures = {page_widgets::kPageBackground};
  for (const ui_files::File& file : ui_files::kFiles) {
    std::vector<std::string> shown = ui::UiLoader::picturesOf(file.name);
    pictures.insert(pictures.end(), shown.begin(), shown.end());
  }
  TextureCache::getInstance()->prefetch(pictures);
}

Node* CNFTownScene::getPage() const { return getChildByTag(kPageTag); }

Node* CNFTownScene::openOptions() { return OptionsLayer::openOver(this); }

Node* CNFTownScene::openPage(int index) {
  // A second press while a page is open is dropped here, before anything is built.
  if (index < 0 || index >= kButtons || getPage()) return nullptr;
  const HubButton& button = kHubButtons[index];
  Node* page = button.create ? button.create() : nullptr;
  // A page that could not be built leaves the hub as it was, with its buttons still usable.
  if (!page) return nullptr;
  page->setPosition(button.placed);
  addChild(page, kPageZOrder, kPageTag);
  return page;
}
