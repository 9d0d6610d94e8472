/*
 * Shows a short text on a plaque in the middle of the window and fades both out over the same
 * time.
 */
#include "screens/FadingNotice.h"

#include "engine/action/IntervalActions.h"
#include "engine/app/Director.h"
#include "engine/base/Trace.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "texts/Fonts.h"

using namespace engine;

void showFadingNotice(Node* parent, const std::string& text, float fontSize, const Color3B& color, float seconds) {
  // Without a parent there is nothing to attach to, so no notice appears.
  if (!parent) return;
  Size win = Director::getInstance()->getWinSize();
  Vec2 centre(win.width / 2, win.height / 2);

  Sprite* plaque = Sprite::create("coinbg.png");
  plaque->setPosition(centre);
  parent->addChild(plaque, 1);
  plaque->runAction(FadeOut::create(seconds));

  Label* label = Label::createWithSystemFont(text, fonts::kNotice, fontSize, Size(), TextHAlignment::Center, TextVAlignment::Top);
  label->setColor(color);
  label->setPosition(centre);
  // The order 100 against the plaque's 1 keeps the text in front.
  parent->addChild(label, 100);
  label->runAction(FadeOut::create(seconds));

  if (trace::enabled()) trace::emit("notice", {{"text", text}});
}
