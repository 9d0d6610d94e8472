#include "engine/platform/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

#include "engine/base/Log.h"

namespace engine {

bool savePng(const Image& image, const std::string& path) {
  if (image.empty()) return false;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.pixels.data()), image.width,
                                                            image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return false;
  std::string temp = path + ".tmp";
  bool ok = IMG_SavePNG(surface, temp.c_str()) == 0 && std::rename(temp.c_str(), path.c_str()) == 0;
  SDL_FreeSurface(surface);
  if (!ok) {
    log("cannot write the picture %s", path.c_str());
    std::remove(temp.c_str());
  }
  return ok;
}

Image scaledImage(const Image& image, int width, int height) {
  if (image.width == width && image.height == height) return image;
  Image out;
  out.width = width;
  out.height = height;
  out.pixels.resize(static_cast<size_t>(width) * height * 4);
  SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.pixels.data()), image.width,
                                                         image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_Surface* to =
      SDL_CreateRGBSurfaceWithFormatFrom(out.pixels.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
  if (from && to) SDL_SoftStretchLinear(from, nullptr, to, nullptr);
  SDL_FreeSurface(from);
  SDL_FreeSurface(to);
  return out;
}

}  // namespace engine
