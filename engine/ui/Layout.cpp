/*
 * Paints a panel in two layers at its current content size, the flat colour first and the picture
 * over it, both faded by the opacity handed down.
 */
#include "engine/ui/Layout.h"

#include "engine/core/Renderer.h"

namespace engine::ui {

Layout* Layout::create() { return makeAutoreleased<Layout>(); }

Layout::Layout() = default;

void Layout::setBackgroundImage(const std::string& file) {
  background_.load(file);
  if (!background_.empty()) adaptContentSize(background_.size());
}

void Layout::draw(Renderer* renderer, const AffineTransform& transform, uint8_t opacity) {
  // The product is worked out as int before narrowing: 128 under 128 gives 64.
  auto colourAlpha = static_cast<uint8_t>(backgroundOpacity_ * opacity / 255);
  const Color3B& c = backgroundColor_;
  if (colourAlpha > 0) renderer->fillRect(transform, getContentSize(), Color4B(c.r, c.g, c.b, colourAlpha));
  background_.draw(renderer, transform, opacity, getContentSize(), getColor());
}

}  // namespace engine::ui
