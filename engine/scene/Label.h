#pragma once
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/resource/Texture2D.h"
#include "engine/scene/Node.h"

namespace engine {

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

// Text in a TrueType font, by name (the files a program ships, see FontRenderer.h, else the
// system's font configuration); Chinese always renders. The text is drawn in white and tinted by
// the node's colour, at the output's pixel density so that it stays sharp in a large window.
// Without fixed dimensions its size is its glyphs' ink box, so that its position and anchor place
// the glyphs themselves, whatever the font's line height. Anchor at the centre. Pictures of text
// are shared through the rendered-text cache, so showing a text again costs no rendering. With a
// widest width, a text that would be wider is drawn in a smaller size that fits (down to half
// the size asked for), so that a longer translation stays in its place.
class Label : public Node {
 public:
  static Label* createWithSystemFont(const std::string& text, const std::string& font, float size,
                                     const Size& dimensions = Size(),
                                     TextHAlignment hAlign = TextHAlignment::Left,
                                     TextVAlignment vAlign = TextVAlignment::Top);
  static Label* createWithTTF(const std::string& text, const std::string& font, float size,
                              const Size& dimensions = Size(), TextHAlignment hAlign = TextHAlignment::Left,
                              TextVAlignment vAlign = TextVAlignment::Top);

  void setString(const std::string& text);
  const std::string& getString() const { return text_; }
  void setFontSize(float size);
  // The size asked for; the one drawn may be smaller (setMaxWidth).
  float getFontSize() const { return fontSize_; }
  // 0, the default, lets the text be as wide as it is.
  void setMaxWidth(float width);
  float getMaxWidth() const { return maxWidth_; }
  void setFontName(const std::string& font);
  const std::string& getFontName() const { return font_; }
  void setDimensions(const Size& dimensions);
  const Size& getDimensions() const { return dimensions_; }
  void setHorizontalAlignment(TextHAlignment alignment);
  void setVerticalAlignment(TextVAlignment alignment);
  void setTextColor(const Color3B& color) { setColor(color); }

  void draw(Renderer* renderer, const AffineTransform& transform, uint8_t opacity) override;

 private:
  friend class Creation;
  Label();
  void render(float scale);
  // The picture of the text at `size`, and the label sized to it.
  void renderAt(float size, float scale);
  // The picture of the request's text, drawn now or found among those drawn before.
  static Texture2D* renderedText(const struct TextRequest& request);

  std::string text_, font_;
  float fontSize_ = 12;
  float maxWidth_ = 0;
  Size dimensions_;
  TextHAlignment hAlign_ = TextHAlignment::Left;
  TextVAlignment vAlign_ = TextVAlignment::Top;
  RefPtr<Texture2D> texture_;
  float renderedScale_ = 0;
};

}  // namespace engine
