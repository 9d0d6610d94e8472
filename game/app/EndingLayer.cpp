/*
 * Shows the ending picture with a title, story lines and the hero's record fading in one after
 * another, then goes to the town. init fills lines_ in the order of appearance, and reveal works
 * out each line's opacity from revealed_, which update advances. A press first completes the
 * reveal and, once all is shown, leaves; without one, elapsed_ ends the screen by itself. Touch,
 * keyboard, controller and the continue button all go through press.
 */
#include "app/EndingLayer.h"

#include <algorithm>
#include <string>

#include "data/GameData.h"
#include "engine/app/Director.h"
#include "engine/app/TransitionFade.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/EventDispatcher.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "rules/Screen.h"
#include "rules/Sounds.h"
#include "rules/Stages.h"
#include "screens/CNFTownScene.h"
#include "screens/SceneTrace.h"
#include "texts/Texts.h"

using namespace engine;

namespace {

// Where the lines stand: in the dark sky of the picture's upper right, and along its meadow.
constexpr float kTextX = 650;
constexpr float kTitleY = 575;
constexpr float kFirstLineY = 512;
// Lines go down from kFirstLineY: the third stands at 512 - 2 * 41 = 430.
constexpr float kLineStep = 41;
constexpr float kRecordY = 96;
// A line is no wider than the sky right of the hero: a longer translation is drawn smaller.
constexpr float kLineWidth = 2 * (rules::kDesignWidth - 24 - kTextX);
const Color3B kGold(255, 214, 120);
const Color3B kParchment(246, 232, 200);

// A text with a dark shadow under it, so that it reads on the painted sky; the two fade as one.
Node* shadowedText(const std::string& text, float size, const Color3B& color, float maxWidth = 0) {
  Node* holder = Node::create();
  // reveal sets the opacity of the holder alone; without the cascade both labels would stay fully
  // visible. The shadow is added first so that the coloured text is drawn over it.
  holder->setCascadeOpacityEnabled(true);
  for (bool shadow : {true, false}) {
    Label* label = Label::createWithSystemFont("", texts::kEndingLineFont, size);
    label->setMaxWidth(maxWidth);
    label->setString(text);
    label->setTextColor(shadow ? Color3B(20, 8, 16) : color);
    if (shadow) label->setPosition(2, -2);
    holder->addChild(label);
  }
  return holder;
}

}  // namespace

Scene* EndingLayer::scene() {
  Scene* scene = Scene::create();
  scene->addChild(EndingLayer::create());
  traceScene("ending");
  return scene;
}

EndingLayer* EndingLayer::create() { return makeAutoreleased<EndingLayer>(); }

bool EndingLayer::init() {
  if (!Layer::init()) return false;
  Size win = Director::getInstance()->getWinSize();
  Sprite* picture = Sprite::create("endingbg.png");
  picture->setPosition(win.width / 2, win.height / 2);
  picture->setScale(win.width / rules::kDesignWidth, win.height / rules::kDesignHeight);
  addChild(picture, 0);

  addLine(texts::tr(texts::kEndingTitle), 46, kGold, Vec2(kTextX, kTitleY));
  float y = kFirstLineY;
  for (const char* line : texts::kEndingLines) {
    addLine(texts::tr(line), 26, kParchment, Vec2(kTextX, y));
    y -= kLineStep;
  }
  addRecord(Vec2(kTextX, kRecordY));

  continue_ = MenuItemImage::create("continue_1.png", "continue_2.png", [this](Ref*) { press(); });
  Menu* menu = Menu::create({continue_});
  menu->setPosition(kTextX, continue_->getContentSize().height / 2 + 12);
  addChild(menu, 2);

  setTouchEnabled(true);
  listenForPressKeys();
  AudioEngine::getInstance()->playBackgroundMusic(rules::kTownTune, false);
  scheduleUpdate();
  // Hides the lines and the button before the first frame; it needs continue_ and the full lines_,
  // so it comes after both are made.
  reveal();
  return true;
}

void EndingLayer::addLine(const std::string& text, float size, const Color3B& color, Vec2 at) {
  Node* line = shadowedText(text, size, color, kLineWidth);
  line->setPosition(at);
  addChild(line, 1);
  lines_.push_back(line);
}

// The hero's level and the cities held, side by side on one line that comes up last.
void EndingLayer::addRecord(Vec2 at) {
  GameData* profile = GameData::shareGameData();
  std::string level = texts::format(texts::kEndingLevel, profile->getlevel());
  std::string cities = texts::format(texts::kEndingCities, profile->progress().citiesHeld(), rules::kCities);
  Node* record = Node::create();
  record->setCascadeOpacityEnabled(true);
  record->setPosition(at);
  Node* left = shadowedText(level, 28, kGold);
  left->setPosition(-130, 0);
  record->addChild(left);
  Node* right = shadowedText(cities, 28, kGold);
  right->setPosition(130, 0);
  record->addChild(right);
  addChild(record, 1);
  // Pushed as one entry, so level and cities fade together and the continue button waits for them.
  lines_.push_back(record);
}

void EndingLayer::listenForPressKeys() {
  EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
  auto* keyboard = EventListenerKeyboard::create();
  keyboard->onKeyPressed = [this](const std::string& key) {
    if (key == "Return" || key == "Keypad Enter") press();
  };
  dispatcher->addEventListenerWithSceneGraphPriority(keyboard, this);
  auto* pad = EventListenerController::create();
  pad->onButton = [this](const std::string& button, bool pressed) {
    if (pressed && button == "a") press();
  };
  dispatcher->addEventListenerWithSceneGraphPriority(pad, this);
}

// Claiming the touch is what brings its end to onTouchEnded, where it counts as a press.
bool EndingLayer::onTouchBegan(Touch*) { return true; }

void EndingLayer::onTouchEnded(Touch*) { press(); }

// The last line starts size - 1 steps after the first: with 7 lines, 6 * kLineSeconds later, plus
// its own fade. lines_ must not be empty, as the unsigned subtraction would wrap; init adds at
// least the title and the record.
float EndingLayer::allShownAt() const { return kFirstLineAt + (lines_.size() - 1) * kLineSeconds + kFadeInSeconds; }

bool EndingLayer::isAllShown() const { return revealed_ >= allShownAt(); }

void EndingLayer::press() {
  if (leaving_ || elapsed_ < kSettleSeconds) return;
  if (!isAllShown()) {
    // Only the reveal clock jumps ahead; elapsed_ runs on, so skipping does not bring the
    // automatic leave any closer.
    revealed_ = allShownAt();
    reveal();
    return;
  }
  leave();
}

void EndingLayer::update(float dt) {
  if (leaving_) return;
  elapsed_ += dt;
  revealed_ += dt;
  reveal();
  if (elapsed_ >= kShownSeconds) leave();
}

// Each line fades in over its own second, one after another; the continue button comes with
// the last.
void EndingLayer::reveal() {
  for (size_t i = 0; i < lines_.size(); ++i) {
    // Negative before the line's turn and above 1 after its fade, hence the clamp, which also
    // keeps the cast within a byte. Halfway through, 0.5 gives 255 * 0.5 = 127.
    float shown = (revealed_ - kFirstLineAt - i * kLineSeconds) / kFadeInSeconds;
    lines_[i]->setOpacity(static_cast<uint8_t>(255 * std::clamp(shown, 0.0f, 1.0f)));
  }
  continue_->setVisible(isAllShown());
}

void EndingLayer::leave() {
  if (leaving_) return;
  Scene* town = CNFTownScene::CreateTownScene(1, 1);
  if (!town) return;
  // Set only once the town exists, so after a failed creation a later press or update can try
  // again. From here on it stops both from starting a second transition during the fade.
  leaving_ = true;
  Director::getInstance()->replaceScene(TransitionFade::create(kTownFadeSeconds, town));
}
