/*
 * Builds the message windows from one shared frame: each create makes the frame and its close
 * button first, then places lines and pictures around the centre that step returns. The window
 * comes back without a parent, so it shows only once the caller adds it to a node.
 */
#include "screens/TipWindows.h"

#include "engine/app/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {
constexpr float kLineWidth = 420;  // inside the frame's corner ornaments
}  // namespace

TipWindows* TipWindows::create(const std::string& text, const std::string& picture) {
  TipWindows* window = makeAutoreleased<TipWindows>();
  Vec2 c = window->buildFrame();
  window->label = window->addLine(text, Vec2(c.x, c.y + 120));
  Sprite* image = Sprite::create(picture);
  image->setPosition(c);
  window->addChild(image);
  return window;
}

// Here y grows upward, so the first pair stands 60 below the centre and the second 60 above;
// getLabel gives the lower line.
TipWindows* TipWindows::create(const std::string& text1, const std::string& picture1, const std::string& text2,
                               const std::string& picture2) {
  TipWindows* window = makeAutoreleased<TipWindows>();
  Vec2 c = window->buildFrame();
  window->label = window->addLine(text1, Vec2(c.x + 50, c.y - 60));
  window->addLine(text2, Vec2(c.x + 50, c.y + 60));
  Sprite* first = Sprite::create(picture1);
  first->setPosition(c.x - 50, c.y - 60);
  window->addChild(first);
  Sprite* second = Sprite::create(picture2);
  second->setPosition(c.x - 50, c.y + 60);
  window->addChild(second, 2);
  return window;
}

Vec2 TipWindows::buildFrame() {
  setTouchEnabled(true);
  Size win = Director::getInstance()->getWinSize();
  Vec2 centre(win.width * 0.5f, win.height * 0.5f);
  Sprite* frame = Sprite::create("windows.png");
  frame->setPosition(centre);
  // Order -1 keeps the frame behind the lines and pictures, whichever is added first.
  addChild(frame, -1);
  Size size = frame->getContentSize();
  MenuItemImage* close = MenuItemImage::create("quit_1.png", "quit_2.png", [this](Ref* s) { nextCallback(s); });
  Menu* menu = Menu::create({close});
  // The button sits 30 inside both edges: in a 500 by 300 frame, 220 right of the centre and 120
  // above it.
  menu->setPosition(centre.x + size.width * 0.5f - 30, centre.y + size.height * 0.5f - 30);
  addChild(menu, 1);
  return centre;
}

Label* TipWindows::addLine(const std::string& text, Vec2 position) {
  Label* line = Label::createWithSystemFont(text, "", 32);
  // A message longer than the frame holds (a translation's) wraps onto lines of its width.
  if (line->getContentSize().width > kLineWidth) {
    line->setHorizontalAlignment(TextHAlignment::Center);
    // Height 0 sets no limit, so the wrapped text takes the lines it needs; a line of exactly 420
    // stays unwrapped.
    line->setDimensions(Size(kLineWidth, 0));
  }
  line->setColor(Color3B(255, 255, 0));
  line->setPosition(position);
  addChild(line);
  return line;
}

void TipWindows::nextCallback(Ref*) { removeFromParent(); }
