#pragma once
#include <string>

#include "engine/ui/Picture.h"
#include "engine/ui/Title.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// A button of three pictures: normal; pressed, shown while the finger is down on it; and
// disabled. Without a pressed picture of its own (none, or the normal file again) the normal
// one darkens and sinks a little while held, so every tap shows; without a disabled picture
// a disabled button shows the normal one greyed and faded. An optional title is drawn centred on it.
// The content size follows the normal picture until a size is set by hand. Anchor at the
// centre; touch enabled.
class Button : public Widget, public Titled {
 public:
  static Button* create(const std::string& normal = "", const std::string& pressed = "",
                        const std::string& disabled = "");
  Button();

  void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled);
  void loadTextureNormal(const std::string& file);
  void loadTexturePressed(const std::string& file) { pressed_.load(file); }
  void loadTextureDisabled(const std::string& file) { disabled_.load(file); }
  const std::string& getNormalFile() const { return normal_.file(); }
  const std::string& getPressedFile() const { return pressed_.file(); }
  const std::string& getDisabledFile() const { return disabled_.file(); }

  // What the button shows now.
  enum class Look { Normal, Pressed, Disabled };
  Look look() const;

  void draw(Renderer* renderer, const AffineTransform& transform, uint8_t opacity) override;

 private:
  bool hasOwnPressedPicture() const { return !pressed_.empty() && pressed_.file() != normal_.file(); }

  Picture normal_, pressed_, disabled_;
};

}  // namespace engine::ui
