#pragma once
#include <string>

#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"

// A small framed message over a screen: one line with a picture, or two lines with a picture
// each, and a close button in the frame's top-right corner. It closes itself, and until then
// it takes every touch, so the screen below cannot be pressed through it.
class TipWindows : public engine::Layer {
 public:
  static TipWindows* create(const std::string& text, const std::string& picture);
  static TipWindows* create(const std::string& text1, const std::string& picture1, const std::string& text2,
                            const std::string& picture2);
  void nextCallback(engine::Ref* sender);
  engine::Label* getLabel() const { return label; }
  bool onTouchBegan(engine::Touch*) override { return true; }

 private:
  friend class engine::Creation;
  TipWindows() = default;
  // The frame and its close button; returns the frame's centre.
  engine::Vec2 buildFrame();
  engine::Label* addLine(const std::string& text, engine::Vec2 position);

  engine::Label* label = nullptr;
};
