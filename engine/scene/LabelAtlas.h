#pragma once
#include <string>

#include "engine/scene/Node.h"

namespace engine {

class Texture2D;

// Text drawn from a character map: a picture of equal cells, the first holding `startChar`
// and the others the characters that follow it, row by row.
class LabelAtlas : public Node {
 public:
  static LabelAtlas* create(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                            int startChar);
  ~LabelAtlas() override;

  void setString(const std::string& text);
  const std::string& getString() const { return text_; }
  void draw(Renderer* renderer, const AffineTransform& transform, uint8_t opacity) override;

 private:
  LabelAtlas() = default;
  std::string text_;
  Texture2D* texture_ = nullptr;
  int itemWidth_ = 0, itemHeight_ = 0, startChar_ = 0;
};

}  // namespace engine
