/*
 * Draws one of three pictures, chosen by whether the button is enabled and highlighted, then the
 * title on top. The normal picture also sets the button's size, and every picture is drawn against
 * that same box.
 */
#include "engine/ui/Button.h"

namespace engine::ui {

namespace {
constexpr Color3B kHeldTint(200, 200, 200);
constexpr float kHeldZoom = 0.95f;
constexpr Color3B kGreyTint(170, 170, 170);  // and half faded
}  // namespace

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled) {
  Button* button = makeAutoreleased<Button>();
  button->loadTextures(normal, pressed, disabled);
  return button;
}

Button::Button() {
  setAnchorPoint(Vec2(0.5f, 0.5f));
  setTouchEnabled(true);
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled) {
  loadTextureNormal(normal);
  loadTexturePressed(pressed);
  loadTextureDisabled(disabled);
}

void Button::loadTextureNormal(const std::string& file) {
  normal_.load(file);
  // An empty picture leaves the size as it was, so clearing the file does not collapse the button.
  if (!normal_.empty()) adaptContentSize(normal_.size());
}

Button::Look Button::look() const {
  // Disabled wins over highlighted, so a button disabled while held stops looking pressed.
  if (!isEnabled()) return Look::Disabled;
  return isHighlighted() ? Look::Pressed : Look::Normal;
}

void Button::draw(Renderer* renderer, const AffineTransform& transform, uint8_t opacity) {
  const Size& box = getContentSize();
  float zoom = 1;
  switch (look()) {
    case Look::Normal: normal_.draw(renderer, transform, opacity, box); break;
    case Look::Pressed:
      if (hasOwnPressedPicture()) {
        pressed_.draw(renderer, transform, opacity, box);
      } else {
        // The title takes the same zoom and so sinks with the picture; a pressed picture of its
        // own leaves both at full size.
        zoom = kHeldZoom;
        normal_.draw(renderer, transform, opacity, box, kHeldTint, zoom);
      }
      break;
    case Look::Disabled:
      if (!disabled_.empty()) disabled_.draw(renderer, transform, opacity, box);
      else normal_.draw(renderer, transform, static_cast<uint8_t>(opacity / 2), box, kGreyTint);
      break;
  }
  drawTitle(renderer, transform, opacity, box, zoom);
}

}  // namespace engine::ui
