#pragma once
#include <string>

#include "engine/app/FrameTimes.h"
#include "engine/scene/Node.h"

namespace engine {

class EventListener;
class Label;

// Frames a second and a graph of the latest frames' times, drawn by the director over every
// scene while shown; F2 shows and hides it. Each bar is one drawn frame: its logic steps, its
// drawing stacked on them, and on top the rest of the time since the frame before began (red when
// the frame came late), against a line at the 1/60 s budget. It sits at the top of the screen, in the
// middle, where screens keep nothing of their own: their corners hold their buttons and panels.
// Hidden, it draws nothing and makes nothing; shown, its texts are rendered anew twice a second.
class FrameTimeOverlay : public Node {
 public:
  static constexpr const char* kToggleKey = "F2";
  static constexpr float kBudget = 1.0f / 60;

  static FrameTimeOverlay* create(const FrameTimes* times);
  ~FrameTimeOverlay() override;

  bool isShown() const { return shown_; }
  void setShown(bool shown);
  // What the texts say now: "60 fps", "logic 1.2 ms", "draw 4.0 ms".
  std::string rateText() const;
  std::string logicText() const;
  std::string drawText() const;

  void visit(Renderer* renderer, const AffineTransform& parentTransform, uint8_t parentOpacity) override;
  void draw(Renderer* renderer, const AffineTransform& transform, uint8_t opacity) override;

 private:
  friend class Creation;
  explicit FrameTimeOverlay(const FrameTimes* times) : times_(times) {}
  bool init() override;
  void makeTexts();
  void refreshTexts();
  void place();

  const FrameTimes* times_;  // the director's, which outlives this
  bool shown_ = false;
  int drawsUntilRefresh_ = 0;
  Label* rate_ = nullptr;  // children, made when first shown
  Label* logic_ = nullptr;
  Label* drawing_ = nullptr;
  EventListener* keys_ = nullptr;  // the dispatcher holds it
};

}  // namespace engine
