#include "screens/CNormalFb.h"

#include <cstdio>

#include "app/GameApp.h"
#include "data/Config.h"
#include "data/GameData.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLoader.h"
#include "rules/StageSelect.h"
#include "rules/Stages.h"
#include "screens/PageConvention.h"

using namespace engine;
using namespace engine::ui;

namespace {

constexpr const char* kFrameFile = "FuBen_1.json";
constexpr const char* kPageFile = "fuben1_1.json";
constexpr const char* kInfoFile = "FuBeninfo_1.json";
constexpr const char* kStageFile = "map_0.json";
const Size kInnerSize(rules::kStageStripWidth, rules::kStagePageHeight);
const Size kPageSize(rules::kStagePageWidth, rules::kStagePageHeight);
const Vec2 kNameOffset(rules::kStageNameDx, rules::kStageNameDy);
const Size kNameArea(rules::kStageNameWidth, rules::kStageNameHeight);
const Vec2 kStarsOffset(0, rules::kStageStarsDy);
constexpr float kLabelFontSize = 24;
constexpr float kFadeSeconds = 0.5f;

// Connects a widget's touch-ended events to a handler of the page.
template <class Handler>
void onTap(Widget* widget, CNormalFb* page, Handler handler) {
  if (!widget) return;
  widget->addTouchEventListener([page, handler](Widget* sender, TouchEventType type) { (page->*handler)(sender, type); });
}

std::string buttonName(int k) {
  char name[32];
  std::snprintf(name, sizeof name, "Button_level%d", k);
  return name;
}

// The second reward: ingots, gold, or an item of the equipment table.
std::string cardPicture(int card, const std::map<int, ZhuangBeiType>& items) {
  if (card == -1) return "yuanbao1.png";
  if (card == 0) return "ui_coin.png";
  auto item = items.find(card);
  return item == items.end() ? "" : item->second.picture;
}

void setLabel(Widget* tree, const std::string& name, const std::string& text) {
  if (Text* label = findChild<Text>(tree, name)) label->setString(text);
}

void setPicture(Widget* tree, const std::string& name, const std::string& file) {
  ImageView* image = findChild<ImageView>(tree, name);
  if (image && !file.empty()) image->loadTexture(file);
}

}  // namespace

CNormalFb* CNormalFb::create() { return makeAutoreleased<CNormalFb>(); }

bool CNormalFb::init() {
  if (!Layer::init()) return false;
  UiPage frame = loadUiPage(kFrameFile, "FbSelectPageLayer");
  ScrollView* view = frame ? findChild<ScrollView>(frame.tree, "ScrollView_fuben") : nullptr;
  if (!view) {
    log("%s has no scroll view \"ScrollView_fuben\": the stage select cannot open", kFrameFile);
    return false;
  }
  onTap(findChild<Button>(frame.tree, "Button_close"), this, &CNormalFb::OnNormalFbCloseClick);
  view->setTouchEnabled(true);
  view->setInnerContainerSize(kInnerSize);
  view->setDirection(ScrollDirection::Horizontal);

  GameData* profile = GameData::shareGameData();
  std::vector<GameResult> stages = profile->getResult();
  if (stages.empty()) {
    profile->readResult(kStageFile);
    stages = profile->getResult();
  }
  for (int page = 0; page < rules::kStagePages; ++page) {
    if (!addPage(view, page, stages, profile->getmaplevel())) break;
  }
  addChild(frame.root, kPageZOrder, kPageTag);
  markPage(this, "CNormalFb", [this] { close(); });
  return true;
}

bool CNormalFb::addPage(ScrollView* view, int page, const std::vector<GameResult>& stages, int unlocked) {
  Widget* tree = UiLoader::load(kPageFile);
  if (!tree) return false;
  tree->setContentSize(kPageSize);
  tree->setPosition(Vec2(kPageSize.width * page, 0));
  view->addChild(tree);
  Vec2 pageAt = tree->getPosition();
  for (int k = 1; k <= rules::kStagesPerPage; ++k) {
    int stage = rules::kStagesPerPage * page + k - 1;
    Button* button = findChild<Button>(tree, buttonName(k));
    if (!button) {
      log("%s has no button \"%s\": stage %d cannot be chosen", kPageFile, buttonName(k).c_str(), stage);
      continue;
    }
    button->setTag(stage);
    button->setPosition(button->getPosition() + Vec2(0, rules::kStageButtonLift));
    if (stage >= static_cast<int>(stages.size())) break;
    Vec2 at = button->getPosition() + pageAt;
    button->setTitleText(std::to_string(stage + 1));

    Text* name = Text::create(stages[stage].name, "", kLabelFontSize);
    name->setTextColor(Color3B(0, 0, 0));
    name->setContentSize(kNameArea);
    name->setTextAreaSize(kNameArea);
    name->setTextHorizontalAlignment(TextHAlignment::Center);
    name->setPosition(at + kNameOffset);
    view->addChild(name);

    if (stage > unlocked) {
      button->setEnabled(false);  // shows it locked; a tap does nothing
      continue;
    }
    Text* stars = Text::create("★★★", "", kLabelFontSize);
    stars->setTextColor(Color3B(255, 255, 0));
    stars->setPosition(at + kStarsOffset);
    view->addChild(stars);
    onTap(button, this, &CNormalFb::OnNormalFbClick);
  }
  return true;
}

void CNormalFb::OnNormalFbCloseClick(Widget*, TouchEventType type) {
  if (type == TouchEventType::Ended) close();
}

void CNormalFb::OnNormalFbClick(Widget* sender, TouchEventType type) {
  if (type == TouchEventType::Ended && sender) openInfoPanel(sender->getTag());
}

void CNormalFb::OnNormalFbInfoCloseClick(Widget*, TouchEventType type) {
  if (type == TouchEventType::Ended) closeInfoPanel();
}

void CNormalFb::OnNormalFbStartBattleClick(Widget*, TouchEventType type) {
  if (type != TouchEventType::Ended) return;
  int stage = selected_;
  close();  // this page is gone from here on
  if (stage >= 0 && stage <= rules::kLastStage) GameApp::startBattle(stage, kFadeSeconds);
}

void CNormalFb::openInfoPanel(int stage) {
  std::vector<GameResult> stages = GameData::shareGameData()->getResult();
  if (stage < 0 || stage > rules::kLastStage || stage >= static_cast<int>(stages.size())) return;
  UiPage panel = loadUiPage(kInfoFile, "FuBeninfo");
  if (!panel) return;
  onTap(findChild<Button>(panel.tree, "Button_close"), this, &CNormalFb::OnNormalFbInfoCloseClick);
  onTap(findChild<Button>(panel.tree, "Button_play"), this, &CNormalFb::OnNormalFbStartBattleClick);

  GameData::shareGameData()->setmapLevel(stage);
  selected_ = stage;
  const GameResult& row = stages[stage];
  setLabel(panel.tree, "Label_name", row.name);
  setLabel(panel.tree, "Label_xp", std::to_string(row.xp));
  setLabel(panel.tree, "Label_coin", std::to_string(row.coin));
  std::map<int, ZhuangBeiType> items = Config::sharedConfig()->getZhuangBei();
  auto sword = items.find(row.sword);
  if (sword != items.end()) setPicture(panel.tree, "Image_sword", sword->second.picture);
  setPicture(panel.tree, "Image_card", cardPicture(row.card, items));

  closeInfoPanel();  // one panel at a time
  addChild(panel.root, kPageZOrder, kPanelTag);
  markPage(panel.root, "FuBeninfo", [this] { closeInfoPanel(); });
}

void CNormalFb::closeInfoPanel() { removeChildByTag(kPanelTag); }

void CNormalFb::close() { removeFromParent(); }
