/*
 * Hangs a text on a banner and gives both to the running scene, where one action sequence times
 * their end, so the caller has nothing to remove.
 */
#include "app/Notice.h"

#include "engine/action/InstantActions.h"
#include "engine/action/IntervalActions.h"
#include "engine/app/Director.h"
#include "engine/base/Trace.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"

using namespace engine;

Notice* Notice::show(const std::string& text) {
  Director* director = Director::getInstance();
  Scene* scene = director->getRunningScene();
  if (!scene) return nullptr;
  Notice* notice = makeAutoreleased<Notice>(&Sprite::initWithFile, std::string(kBanner));
  if (!notice) return nullptr;
  notice->text_ = text;
  Size win = director->getWinSize();
  notice->setPosition(win.width * 0.5f, win.height * 0.5f);
  Size banner = notice->getContentSize();
  Label* line = Label::createWithSystemFont(text, "", 26);
  line->setColor(Color3B(255, 0, 0));
  line->setPosition(banner.width * 0.5f, banner.height * 0.5f);
  notice->addChild(line);
  // Without this the fade would reach the banner alone and the red line would stay solid until the
  // removal.
  notice->setCascadeOpacityEnabled(true);
  scene->addChild(notice, kZOrder);
  // Removal comes last, after 1.5 s shown and 0.5 s of fading.
  notice->runAction(Sequence::create({DelayTime::create(kShownSeconds), FadeOut::create(kFadeSeconds), RemoveSelf::create()}));
  if (trace::enabled()) trace::emit("notice", {{"text", text}});
  return notice;
}
