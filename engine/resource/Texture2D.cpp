#include "engine/resource/Texture2D.h"

#include "engine/base/Log.h"
#include "engine/core/Renderer.h"
#include "engine/core/Services.h"
#include "engine/resource/DecodeQueue.h"

namespace engine {

namespace {
RenderDevice* device() { return Services::getInstance()->renderer()->device(); }

// The magenta checker of a missing picture, at a picture's size.
Image checker(int width, int height) {
  Image image;
  image.width = width;
  image.height = height;
  image.pixels.resize(static_cast<size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      bool dark = ((x / 8) + (y / 8)) % 2 == 0;
      uint8_t* p = image.at(x, y);
      p[0] = dark ? 40 : 255;
      p[1] = 0;
      p[2] = dark ? 40 : 255;
      p[3] = 255;
    }
  }
  return image;
}
}  // namespace

struct Texture2D::Pending {
  std::shared_ptr<DecodeQueue::Job> job;
  TextureUse use;
  std::string file;
  TextureHandle reserved;  // the texture the texels are written into, if the device gave one
};

Texture2D* Texture2D::createWithImage(const Image& image, TextureUse use) {
  if (image.empty()) return nullptr;
  Texture2D* texture = makeAutoreleased<Texture2D>();
  texture->width_ = image.width;
  texture->height_ = image.height;
  texture->handle_ = device()->createTexture(image, use);
  return texture;
}

Texture2D* Texture2D::createFromFile(std::vector<uint8_t> bytes, int width, int height, TextureUse use,
                                     const std::string& file) {
  Texture2D* texture = makeAutoreleased<Texture2D>();
  texture->width_ = width;
  texture->height_ = height;
  if (!device()->drawsPixels()) {
    texture->handle_ = device()->createTexture(Image{width, height, {}}, use);
    return texture;
  }
  RenderDevice::TexelTarget target = device()->reserveTexture(width, height, use);
  texture->handle_ = target.texture;
  texture->pending_.reset(
      new Pending{DecodeQueue::getInstance()->submit(std::move(bytes), target.texels), use, file, target.texture});
  return texture;
}

void Texture2D::upload() const {
  if (!pending_) return;
  std::unique_ptr<Pending> pending = std::move(pending_);
  DecodeQueue::Job& job = *pending->job;
  DecodeQueue::getInstance()->wait(pending->job);
  bool decoded = job.error.empty() && (pending->reserved || (job.image.width == width_ && job.image.height == height_));
  if (decoded && pending->reserved) {
    device()->finishTexture(pending->reserved, std::move(job.opacity));
    return;
  }
  Image image = std::move(job.image);
  if (!decoded) {
    // The header promised a picture the bytes do not hold: shown as missing, at its size.
    log("%s: image not decoded: %s", pending->file.c_str(), job.error.empty() ? "its size is not the header's" : job.error.c_str());
    reportMissingAsset(pending->file);
    image = checker(width_, height_);
  }
  if (pending->reserved) device()->destroyTexture(pending->reserved);
  handle_ = device()->createTexture(image, pending->use);
}

Texture2D* Texture2D::createPlaceholder() {
  Texture2D* texture = createWithImage(checker(64, 64));
  texture->placeholder_ = true;
  return texture;
}

Texture2D::~Texture2D() {
  // A decoding under way finishes on its own and is dropped, once it has stopped writing into the
  // texture's memory.
  if (pending_ && pending_->reserved) DecodeQueue::getInstance()->wait(pending_->job);
  if (handle_ && Services::exists()) device()->destroyTexture(handle_);
}

}  // namespace engine
