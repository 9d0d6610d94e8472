/*
 * Shows a panel with a bar graph of frame times and three texts beside it, switched on and off by
 * a key. While shown, each visit counts down to the next rewriting of the texts and places the
 * panel again, and each draw reads the shared frame times afresh, so the graph follows the frames
 * while the texts change only at a refresh. The labels are made at the first refresh, not at
 * creation.
 */
#include "engine/app/FrameTimeOverlay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/EventDispatcher.h"
#include "engine/core/Renderer.h"
#include "engine/core/Services.h"
#include "engine/scene/Label.h"

namespace engine {

namespace {

// The panel: the graph on the left, the texts beside it.
constexpr float kPad = 6, kBarWidth = 2, kGraphHeight = 44, kBudgetHeight = 28, kTextWidth = 100;
constexpr float kGraphWidth = kBarWidth * FrameTimes::kKept;
constexpr float kPanelWidth = kPad + kGraphWidth + 2 * kPad + kTextWidth;
constexpr float kPanelHeight = kGraphHeight + 2 * kPad;
constexpr float kTopMargin = 4;
constexpr int kDrawsPerRefresh = 30;

const Color4B kPanel(12, 14, 20, 170);
const Color4B kBudgetLine(255, 255, 255, 190);
const Color4B kPeriod(96, 100, 112, 255);
const Color4B kLate(220, 64, 56, 255);
const Color4B kLogic(86, 170, 255, 255);
const Color4B kDraw(255, 196, 72, 255);
const Color3B kRateColour(255, 255, 255);
const Color3B kLogicColour(150, 205, 255);
const Color3B kDrawColour(255, 214, 130);

// A frame of exactly the budget stands 28 high, and the cap at 44 is reached from about 26 ms, so
// a long stall cannot leave the panel.
float barHeight(float seconds) { return std::min(kGraphHeight, seconds / FrameTimeOverlay::kBudget * kBudgetHeight); }

std::string milliseconds(const char* what, float seconds) {
  char text[48];
  double ms = seconds * 1000.0;
  std::snprintf(text, sizeof(text), ms < 1 ? "%s %.2f ms" : "%s %.1f ms", what, ms);
  return text;
}

}  // namespace

FrameTimeOverlay* FrameTimeOverlay::create(const FrameTimes* times) {
  return makeAutoreleased<FrameTimeOverlay>(times);
}

bool FrameTimeOverlay::init() {
  auto* keyboard = EventListenerKeyboard::create();
  keyboard->onKeyPressed = [this](const std::string& key) {
    if (key == kToggleKey) setShown(!shown_);
  };
  Services::getInstance()->eventDispatcher()->addEventListenerWithFixedPriority(keyboard, 1);
  keys_ = keyboard;
  return true;
}

// The key callback captures this, so the listener must leave the dispatcher before the overlay is
// gone.
FrameTimeOverlay::~FrameTimeOverlay() { Services::getInstance()->eventDispatcher()->removeEventListener(keys_); }

void FrameTimeOverlay::setShown(bool shown) {
  shown_ = shown;
  drawsUntilRefresh_ = 0;  // the texts are current from the first frame shown
}

std::string FrameTimeOverlay::rateText() const {
  char text[32];
  // Rounded first because %.0f alone would turn 58.5 into 58, as it takes halves to the even
  // number.
  std::snprintf(text, sizeof(text), "%.0f fps", std::round(times_->perSecond()));
  return text;
}

std::string FrameTimeOverlay::logicText() const {
  return milliseconds("logic", times_->mean(FrameTimes::kKept / 2).logic);
}

std::string FrameTimeOverlay::drawText() const { return milliseconds("draw", times_->mean(FrameTimes::kKept / 2).draw); }

void FrameTimeOverlay::makeTexts() {
  struct Line {
    Label** label;
    float size;
    Color3B colour;
  };
  for (const Line& line : {Line{&rate_, 18, kRateColour}, Line{&logic_, 12, kLogicColour}, Line{&drawing_, 12, kDrawColour}}) {
    *line.label = Label::createWithSystemFont("", "", line.size);
    (*line.label)->setAnchorPoint(Vec2(0, 1));
    (*line.label)->setColor(line.colour);
    addChild(*line.label);
  }
}

void FrameTimeOverlay::refreshTexts() {
  // makeTexts sets all three labels together, so rate_ stands for the others.
  if (!rate_) makeTexts();
  rate_->setString(rateText());
  logic_->setString(logicText());
  drawing_->setString(drawText());
  float x = kPad + kGraphWidth + 2 * kPad, top = kPanelHeight - kPad;
  rate_->setPosition(x, top);
  logic_->setPosition(x, top - 24);
  drawing_->setPosition(x, top - 38);
}

// Top middle of the design screen, whatever its size.
void FrameTimeOverlay::place() {
  Size design = Services::getInstance()->designSize();
  setPosition(std::round((design.width - kPanelWidth) * 0.5f), design.height - kTopMargin - kPanelHeight);
}

void FrameTimeOverlay::visit(Renderer* renderer, const AffineTransform& parentTransform, uint8_t parentOpacity) {
  if (!shown_) return;
  // The count is tested before it drops: a refresh sets 29, the next 29 visits bring it to 0, and
  // the 30th refreshes again. Hidden visits return above and leave it alone.
  if (drawsUntilRefresh_-- <= 0) {
    refreshTexts();
    drawsUntilRefresh_ = kDrawsPerRefresh - 1;
  }
  place();
  Node::visit(renderer, parentTransform, parentOpacity);
}

void FrameTimeOverlay::draw(Renderer* renderer, const AffineTransform& transform, uint8_t) {
  renderer->fillRect(transform, Rect(0, 0, kPanelWidth, kPanelHeight), kPanel);
  // The newest frame at the right end.
  size_t count = times_->count();
  // With 30 frames kept the first bar starts at 6 + 2 * 90 = 186 and the last ends at 246, the
  // graph's right edge.
  float x = kPad + kBarWidth * static_cast<float>(FrameTimes::kKept - count), y = kPad;
  for (size_t i = 0; i < count; ++i, x += kBarWidth) {
    const FrameTimes::Frame& frame = times_->at(i);
    // These are running totals, so their differences give the parts: 5 ms of logic, 5 ms of
    // drawing and a 16.7 ms period reach about 8.4, 16.8 and 28.
    float logic = barHeight(frame.logic), busy = barHeight(frame.logic + frame.draw), period = barHeight(frame.period);
    // Stacked, not overlaid: each pixel is filled once.
    renderer->fillRect(transform, Rect(x, y, kBarWidth, logic), kLogic);
    renderer->fillRect(transform, Rect(x, y + logic, kBarWidth, busy - logic), kDraw);
    // Late means over 25 ms, one and a half budgets.
    renderer->fillRect(transform, Rect(x, y + busy, kBarWidth, period - busy), frame.period > 1.5f * kBudget ? kLate : kPeriod);
  }
  renderer->fillRect(transform, Rect(kPad, y + kBudgetHeight, kGraphWidth, 1), kBudgetLine);
}

}  // namespace engine
