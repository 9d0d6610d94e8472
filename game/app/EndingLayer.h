#pragma once
#include <string>
#include <vector>

#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"

// The campaign's closing scene, shown once, when its last stage is first won: the hero over a
// realm at peace, lines that come up one after another, the hero's level and the cities held,
// the town tune. After a short moment, so that a player still tapping on from the battle does
// not skip it unread, a tap, a click, Enter or the pad's A brings up at once what has not come
// up yet, and once all is up leads to the town, as does the continue button that comes with the
// last line; the end of its time leads there too.
class EndingLayer : public engine::Layer {
 public:
  static constexpr float kSettleSeconds = 2;     // presses before this are not heard
  static constexpr float kFirstLineAt = 0.8f;    // the title comes up
  static constexpr float kLineSeconds = 1.5f;    // between one line and the next
  static constexpr float kFadeInSeconds = 1;     // a line coming up
  static constexpr float kShownSeconds = 30;     // then the town comes by itself
  static constexpr float kTownFadeSeconds = 0.5f;

  static engine::Scene* scene();
  static EndingLayer* create();

  // What a tap, a click, Enter or A does (see above).
  void press();
  bool isAllShown() const;
  // The title, the closing lines and the hero's record, in the order they come up.
  const std::vector<engine::Node*>& getLines() const { return lines_; }
  engine::MenuItem* getContinueButton() const { return continue_; }

  void update(float dt) override;
  bool onTouchBegan(engine::Touch* touch) override;
  void onTouchEnded(engine::Touch* touch) override;

 private:
  friend class engine::Creation;
  EndingLayer() = default;
  bool init() override;
  void addLine(const std::string& text, float size, const engine::Color3B& color, engine::Vec2 at);
  void addRecord(engine::Vec2 at);
  void listenForPressKeys();
  float allShownAt() const;
  void reveal();
  void leave();

  std::vector<engine::Node*> lines_;  // children
  engine::MenuItem* continue_ = nullptr;
  float elapsed_ = 0;   // since the scene came up
  float revealed_ = 0;  // how far the lines have come up, in seconds
  bool leaving_ = false;
};
