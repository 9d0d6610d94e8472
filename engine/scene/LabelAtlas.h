#pragma once
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/resource/Texture2D.h"
#include "engine/scene/Node.h"

namespace engine {

// Text drawn from a character map: a picture of equal cells, the first holding `startChar`
// and the others the characters that follow it, row by row. With a `cellScale` other than 1 the
// cells are shown that much larger or smaller, from a copy of the map redrawn at that size (made
// once, cached), rather than by scaling the node: each is then copied a texel to a pixel.
class LabelAtlas : public Node {
 public:
  static LabelAtlas* create(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                            int startChar, float cellScale = 1);

  void setString(const std::string& text);
  const std::string& getString() const { return text_; }
  void draw(Renderer* renderer, const AffineTransform& transform, uint8_t opacity) override;

 private:
  friend class Creation;
  LabelAtlas(const std::string& charMapFile, int itemWidth, int itemHeight, int startChar, float cellScale);
  std::string text_;
  RefPtr<Texture2D> texture_;
  int itemWidth_ = 0, itemHeight_ = 0, startChar_ = 0;
};

}  // namespace engine
