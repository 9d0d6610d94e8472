#pragma once
#include <string>

#include "engine/scene/Sprite.h"

// A short message over whatever scene is running: the banner "coinbg.png" in the middle of the
// window with a red line on it. It stays a moment, fades out and removes itself, and it takes no
// touches, so the battle under it goes on. Traced as "notice" with its text. Shared by every
// screen that tells the player something in passing.
class Notice : public engine::Sprite {
 public:
  // Shows `text` on the running scene; nullptr when no scene is running.
  static Notice* show(const std::string& text);
  const std::string& getText() const { return text_; }

  static constexpr const char* kBanner = "coinbg.png";
  static constexpr int kZOrder = 1000;  // above the HUD and every panel
  static constexpr float kShownSeconds = 1.5f;
  static constexpr float kFadeSeconds = 0.5f;

 private:
  friend class engine::Creation;
  Notice() = default;
  std::string text_;
};
