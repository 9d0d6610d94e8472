/*
 * Turns a string and its font settings into a texture, then draws that texture as one tinted quad.
 * Creation and the setters end in render, which picks a size that fits and leaves each attempt to
 * renderAt; that takes the picture from the shared cache or has it drawn. Drawing compares the
 * renderer's scale with the one last used and renders again first when they differ.
 */
#include "engine/scene/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Renderer.h"
#include "engine/core/Services.h"
#include "engine/platform/FontRenderer.h"
#include "engine/resource/Caches.h"
#include "engine/resource/Texture2D.h"

namespace engine {

namespace {
float currentScale() {
  // A scale of 1.1 gives round(4.4) / 4 = 1, and 1.15 gives 1.25. The floor of 0.25 keeps the
  // result above zero, since renderAt divides by it.
  float scale = Services::getInstance()->renderer()->contentScale();
  // Whole quarters, so a window resized by a few pixels does not re-render every label.
  return std::max(0.25f, std::round(scale * 4) / 4);
}
}  // namespace

Label::Label() { anchorPoint_ = Vec2(0.5f, 0.5f); }

Label* Label::createWithSystemFont(const std::string& text, const std::string& font, float size,
                                   const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
  // The fields are set directly rather than through the setters, so the text is rendered once and
  // not once per setting.
  Label* label = makeAutoreleased<Label>();
  label->font_ = font;
  label->fontSize_ = size;
  label->dimensions_ = dimensions;
  label->hAlign_ = hAlign;
  label->vAlign_ = vAlign;
  label->text_ = text;
  label->render(currentScale());
  return label;
}

Label* Label::createWithTTF(const std::string& text, const std::string& font, float size, const Size& dimensions,
                            TextHAlignment hAlign, TextVAlignment vAlign) {
  return createWithSystemFont(text, font, size, dimensions, hAlign, vAlign);
}

void Label::setString(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  render(currentScale());
}

void Label::setFontSize(float size) {
  if (size == fontSize_) return;
  fontSize_ = size;
  render(currentScale());
}

void Label::setFontName(const std::string& font) {
  if (font == font_) return;
  font_ = font;
  render(currentScale());
}

void Label::setMaxWidth(float width) {
  // A negative width becomes 0, which render takes as no limit.
  width = std::max(0.0f, width);
  if (width == maxWidth_) return;
  maxWidth_ = width;
  render(currentScale());
}

void Label::setDimensions(const Size& dimensions) {
  dimensions_ = dimensions;
  render(currentScale());
}

void Label::setHorizontalAlignment(TextHAlignment alignment) {
  hAlign_ = alignment;
  render(currentScale());
}

void Label::setVerticalAlignment(TextVAlignment alignment) {
  vAlign_ = alignment;
  render(currentScale());
}

// Starts again from the size asked for each time, so a shorter text or a wider limit lets the
// label grow back. After three attempts the last picture stays, even if it is still too wide.
void Label::render(float scale) {
  float size = fontSize_;
  // Widths follow the size closely but not exactly (hinting), so the size is found in steps.
  for (int step = 0; step < 3; ++step) {
    renderAt(size, scale);
    float drawn = contentSize_.width;
    if (maxWidth_ <= 0 || drawn <= maxWidth_ || size <= fontSize_ / 2) return;
    // Shrinks in proportion to the overshoot: size 20 drawn 130 wide under a limit of 100 gives
    // floor(15.38) = 15, and half the asked size, here 10, is the lowest tried.
    size = std::max(fontSize_ / 2, std::floor(size * maxWidth_ / drawn));
  }
}

void Label::renderAt(float size, float scale) {
  renderedScale_ = scale;
  texture_ = nullptr;
  TextRequest request;
  request.text = text_;
  request.fontName = font_;
  // The request is in pixels while the label measures in points: size 12 at scale 2 asks for 24,
  // and a picture 100 pixels wide then makes the label 50 wide.
  request.size = size * scale;
  request.dimensions = Size(dimensions_.width * scale, dimensions_.height * scale);
  request.hAlign = hAlign_ == TextHAlignment::Left     ? TextRequest::HAlign::Left
                   : hAlign_ == TextHAlignment::Center ? TextRequest::HAlign::Center
                                                       : TextRequest::HAlign::Right;
  request.vAlign = vAlign_ == TextVAlignment::Top      ? TextRequest::VAlign::Top
                   : vAlign_ == TextVAlignment::Center ? TextRequest::VAlign::Center
                                                       : TextRequest::VAlign::Bottom;
  // White lets draw tint the picture, so a colour change needs no new rendering and labels of
  // different colours share one texture.
  request.color = Color3B::white();
  // Without a box of its own a label is as big as its glyphs, so it is placed by them.
  request.fitToInk = true;
  texture_ = text_.empty() ? nullptr : renderedText(request);
  if (texture_) {
    setContentSize(Size(texture_->getPixelsWide() / scale, texture_->getPixelsHigh() / scale));
  } else {
    // With empty text or a failed rendering there is no picture, and the label keeps just its
    // fixed box, zero by default.
    setContentSize(dimensions_);
  }
}

Texture2D* Label::renderedText(const TextRequest& request) {
  // The key must hold every request field that varies between labels, or one would get another's
  // picture. Colour and fitToInk are left out because renderAt sets them the same for all.
  std::string key = request.fontName + '\n' + std::to_string(request.size) + '\n' +
                    std::to_string(request.dimensions.width) + 'x' + std::to_string(request.dimensions.height) + '\n' +
                    std::to_string(static_cast<int>(request.hAlign)) + std::to_string(static_cast<int>(request.vAlign)) +
                    '\n' + request.text;
  RenderedTextCache* cache = RenderedTextCache::getInstance();
  if (Texture2D* drawn = cache->find(key)) return drawn;
  Image image;
  // A failure is not cached, so the next render of the same text tries again.
  if (!renderText(request, image) || image.empty()) return nullptr;
  Texture2D* texture = Texture2D::createWithImage(image, TextureUse::Glyphs);
  cache->add(key, texture);
  return texture;
}

void Label::draw(Renderer* renderer, const AffineTransform& transform, uint8_t opacity) {
  // Both scales are whole quarters, so the tolerance only absorbs float error and a real step of
  // 0.25 always exceeds it.
  if (renderer->contentScale() > 0 && std::fabs(currentScale() - renderedScale_) > 0.01f) render(currentScale());
  if (!texture_) return;
  float w = contentSize_.width, h = contentSize_.height;
  Vec2 corners[4] = {transform.apply({0, 0}), transform.apply({w, 0}), transform.apply({0, h}), transform.apply({w, h})};
  // The corners run from the bottom up while the picture's rows run from the top down, so the
  // bottom corners take v = 1.
  Vec2 uvs[4] = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
  renderer->drawQuad(texture_->handle(), corners, uvs, Color4B(color_.r, color_.g, color_.b, opacity));
}

}  // namespace engine
