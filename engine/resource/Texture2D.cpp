/*
 * Uploads images to the render device and keeps the handle until the texture is destroyed. An
 * empty image gives null and no upload.
 */
#include "engine/resource/Texture2D.h"

#include "engine/core/Renderer.h"
#include "engine/core/Services.h"

namespace engine {

namespace {
RenderDevice* device() { return Services::getInstance()->renderer()->device(); }
}  // namespace

Texture2D* Texture2D::createWithImage(const Image& image, TextureUse use) {
  if (image.empty()) return nullptr;
  Texture2D* texture = makeAutoreleased<Texture2D>();
  texture->width_ = image.width;
  texture->height_ = image.height;
  texture->handle_ = device()->createTexture(image, use);
  return texture;
}

Texture2D* Texture2D::createPlaceholder() {
  Image image;
  image.width = image.height = 64;
  image.pixels.resize(64 * 64 * 4);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      // Squares of 8 pixels: (0, 0) sums to 0 and is dark, (8, 0) sums to 1 and is bright magenta.
      bool dark = ((x / 8) + (y / 8)) % 2 == 0;
      uint8_t* p = image.at(x, y);
      p[0] = dark ? 40 : 255;
      p[1] = 0;
      p[2] = dark ? 40 : 255;
      p[3] = 255;
    }
  }
  Texture2D* texture = createWithImage(image);
  texture->placeholder_ = true;
  return texture;
}

Texture2D::~Texture2D() {
  // The device is reached through the services, so after they are gone it must not be asked for.
  if (handle_ && Services::exists()) device()->destroyTexture(handle_);
}

}  // namespace engine
