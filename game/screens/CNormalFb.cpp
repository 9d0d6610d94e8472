/*
 * Lays the campaign's stages out on a horizontal strip and takes the player from a stage button,
 * through its information panel, into the battle. init loads the frame, reads the stage table if
 * the profile has none yet, and fills the strip page by page. A stage's number travels as its
 * button's tag to openInfoPanel, which keeps it in selected_ for the play button. The panel hangs
 * on this layer under its own tag, so it goes away with the page.
 */
#include "screens/CNormalFb.h"

#include "data/Config.h"
#include "data/GameData.h"
#include "data/PlaceTables.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLoader.h"
#include "rules/StageSelect.h"
#include "rules/Stages.h"
#include "screens/BattleStarter.h"
#include "screens/PageConvention.h"
#include "screens/UiFiles.h"
#include "texts/Texts.h"

using namespace engine;
using namespace engine::ui;
namespace stage_frame = ui_files::stage_frame;
namespace stage_page = ui_files::stage_page;
namespace stage_info = ui_files::stage_info;

namespace {

const Size kInnerSize(rules::kStageStripWidth, rules::kStagePageHeight);
const Size kPageSize(rules::kStagePageWidth, rules::kStagePageHeight);
const Vec2 kNameOffset(rules::kStageNameDx, rules::kStageNameDy);
const Size kNameArea(rules::kStageNameWidth, rules::kStageNameHeight);
const Vec2 kStarsOffset(0, rules::kStageStarsDy);
constexpr float kLabelFontSize = 24;
constexpr float kFadeSeconds = 0.5f;
// A name in Latin letters runs along its slip: its lines this long, as many as the slip's width holds.
constexpr float kSpineMargin = 8, kSpineLength = rules::kStageSlipLength - 2 * kSpineMargin;
// The slip's width less a small margin, and the sizes between which the lettering is fitted to it.
constexpr float kSpineThickness = rules::kStageSlipWidth - 6, kSpineFontSize = 18, kSpineSmallestSize = 11;

// A stage's name on its slip beside the button at `at`: a column of characters, or, for a name
// in letters that would not read as a column, lines along the slip turned a quarter clockwise
// (read from the top down, as on a book's spine), in the size that fits its width.
Text* stageName(const std::string& name, Vec2 at) {
  Text* text = Text::create("", "", kLabelFontSize);
  text->setTextColor(Color3B(0, 0, 0));
  text->setTextHorizontalAlignment(TextHAlignment::Center);
  if (!texts::readsAlongLine(name)) {
    // The name comes last, once its box and alignment are set, so it is drawn once.
    text->setContentSize(kNameArea);
    text->setTextAreaSize(kNameArea);
    text->setString(name);
    text->setPosition(at + kNameOffset);
    return text;
  }
  // Only the line length is fixed here; the loop below measures the height that the wrapped lines
  // take.
  text->setTextAreaSize(Size(kSpineLength, 0));
  text->setString(name);
  // Tries 18, 17 and so on down to 11 and stops at the first size whose lines fit across the slip.
  // A name too thick even at 11 stays at 11.
  for (float size = kSpineFontSize; size >= kSpineSmallestSize; --size) {
    text->setFontSize(size);
    if (text->getContentSize().height <= kSpineThickness) break;
  }
  text->setRotation(90);
  // The slip's top lies kStageSlipAbove over `at`, so half the slip's length down from there is
  // its middle.
  text->setPosition(at + Vec2(rules::kStageNameDx, rules::kStageSlipAbove - rules::kStageSlipLength / 2));
  return text;
}

// Connects a widget's touch-ended events to a handler of the page.
template <class Handler>
void onTap(Widget* widget, CNormalFb* page, Handler handler) {
  // A lookup that found nothing may be passed straight in; that widget then simply gets no
  // handler.
  if (!widget) return;
  widget->addTouchEventListener([page, handler](Widget* sender, TouchEventType type) { (page->*handler)(sender, type); });
}

// The second reward: ingots, gold, or an item of the equipment table.
std::string cardPicture(int card, const std::map<int, ZhuangBeiType>& items) {
  // -1 and 0 are reserved codes, and other values are keys of the table. A key without an entry
  // gives an empty name, which setPicture skips.
  if (card == -1) return "yuanbao1.png";
  if (card == 0) return "ui_coin.png";
  auto item = items.find(card);
  return item == items.end() ? "" : item->second.picture;
}

void setLabel(Widget* tree, ui_files::stage_info::Id id, const std::string& text) {
  if (Text* label = ui_files::find<Text>(tree, id)) label->setString(text);
}

// With an empty file name the image keeps the picture it already has.
void setPicture(Widget* tree, ui_files::stage_info::Id id, const std::string& file) {
  ImageView* image = ui_files::find<ImageView>(tree, id);
  if (image && !file.empty()) image->loadTexture(file);
}

}  // namespace

CNormalFb* CNormalFb::create() { return makeAutoreleased<CNormalFb>(); }

bool CNormalFb::init() {
  if (!Layer::init()) return false;
  UiPage frame = loadUiPage(stage_frame::kFile, "FbSelectPageLayer");
  ScrollView* view = frame ? ui_files::find<ScrollView>(frame.tree, stage_frame::kStrip) : nullptr;
  // Without the strip there is nowhere to put the stages, so init fails before anything is added
  // to this layer.
  if (!view) {
    log("%s has no scroll view \"%s\": the stage select cannot open", stage_frame::kFile,
        stage_frame::slotOf(stage_frame::kStrip).path);
    return false;
  }
  onTap(ui_files::find<Button>(frame.tree, stage_frame::kClose), this, &CNormalFb::OnNormalFbCloseClick);
  view->setTouchEnabled(true);
  view->setInnerContainerSize(kInnerSize);
  view->setDirection(ScrollDirection::Horizontal);

  GameData* profile = GameData::shareGameData();
  std::vector<GameResult> stages = profile->getResult();
  // The table is read from its file only when the profile holds no rows, then fetched again
  // because `stages` is a copy made before the reading.
  if (stages.empty()) {
    profile->readResult(kStageTableFile);
    stages = profile->getResult();
  }
  // A page that cannot be loaded ends the loop, but the pages laid before it stay usable.
  for (int page = 0; page < rules::kStagePages; ++page) {
    if (!addPage(view, page, stages, profile->progress())) break;
  }
  addChild(frame.root, kPageZOrder, kPageTag);
  markPage(this, "CNormalFb", [this] { close(); });
  return true;
}

bool CNormalFb::addPage(ScrollView* view, int page, const std::vector<GameResult>& stages,
                        const CampaignProgress& progress) {
  Widget* tree = UiLoader::load(stage_page::kFile);
  if (!tree) return false;
  tree->setContentSize(kPageSize);
  tree->setPosition(Vec2(kPageSize.width * page, 0));
  view->addChild(tree);
  // Names and stars are added to the scroll view and not to the page's tree, so the page's own
  // position has to be added to the button's.
  Vec2 pageAt = tree->getPosition();
  for (int k = 1; k <= rules::kStagesPerPage; ++k) {
    // Stages count from 0 while the buttons of a page count from 1: the third button of page 2 is
    // 15 * 2 + 3 - 1 = stage 32, titled 33.
    int stage = rules::kStagesPerPage * page + k - 1;
    Button* button = ui_files::find<Button>(tree, stage_page::kStageButton, k);
    if (!button) {
      log("%s has no button \"%s\": stage %d cannot be chosen", stage_page::kFile,
          ui_files::pathOf(stage_page::slotOf(stage_page::kStageButton), k).c_str(), stage);
      continue;
    }
    button->setTag(stage);
    // The lift comes before `at` is taken, so the name and the stars move up with the button.
    button->setPosition(button->getPosition() + Vec2(0, rules::kStageButtonLift));
    // Past the table's last row there is nothing to name or open, so the page's filling ends here,
    // and the page still counts as laid.
    if (stage >= static_cast<int>(stages.size())) break;
    Vec2 at = button->getPosition() + pageAt;
    button->setTitleText(std::to_string(stage + 1));

    view->addChild(stageName(texts::tr(stages[stage].name), at));

    // A locked stage has its number and name by now, but gets neither stars nor a tap handler.
    if (!progress.isStageOpen(stage)) {
      button->setEnabled(false);  // shows it locked; a tap does nothing
      continue;
    }
    Text* stars = Text::create(texts::kThreeStars, fonts::kPlain, kLabelFontSize);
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
  // Copied before close(), which may free this page and selected_ with it. What follows may use
  // only locals and static calls.
  int stage = selected_;
  close();  // this page is gone from here on
  if (stage >= 0 && stage <= rules::kLastStage) BattleStarter::start(stage, kFadeSeconds);
}

void CNormalFb::openInfoPanel(int stage) {
  std::vector<GameResult> stages = GameData::shareGameData()->getResult();
  // The stage must lie within the campaign and also have a row in the table, since it indexes
  // `stages` below.
  if (stage < 0 || stage > rules::kLastStage || stage >= static_cast<int>(stages.size())) return;
  UiPage panel = loadUiPage(stage_info::kFile, "FuBeninfo");
  // Loaded before any state changes: on failure the earlier panel and selection remain as they
  // were.
  if (!panel) return;
  onTap(ui_files::find<Button>(panel.tree, stage_info::kClose), this, &CNormalFb::OnNormalFbInfoCloseClick);
  onTap(ui_files::find<Button>(panel.tree, stage_info::kPlay), this, &CNormalFb::OnNormalFbStartBattleClick);

  GameData::shareGameData()->setmapLevel(stage);
  selected_ = stage;
  const GameResult& row = stages[stage];
  setLabel(panel.tree, stage_info::kName, texts::tr(row.name));
  setLabel(panel.tree, stage_info::kXp, std::to_string(row.xp));
  setLabel(panel.tree, stage_info::kCoin, std::to_string(row.coin));
  std::map<int, ZhuangBeiType> items = Config::sharedConfig()->getZhuangBei();
  auto sword = items.find(row.sword);
  // A reward missing from the equipment table leaves the panel's picture alone.
  if (sword != items.end()) setPicture(panel.tree, stage_info::kSword, sword->second.picture);
  setPicture(panel.tree, stage_info::kCard, cardPicture(row.card, items));

  // This has to come before addChild: both panels carry kPanelTag, and the removal goes by that
  // tag.
  closeInfoPanel();  // one panel at a time
  addChild(panel.root, kPageZOrder, kPanelTag);
  markPage(panel.root, "FuBeninfo", [this] { closeInfoPanel(); });
}

void CNormalFb::closeInfoPanel() { removeChildByTag(kPanelTag); }

void CNormalFb::close() { removeFromParent(); }
