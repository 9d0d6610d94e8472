/*
 * Encodes pictures as PNG files and resamples them, with SDL surfaces that borrow the image's own
 * pixel buffer. Saving first encodes the whole picture into memory and only then passes the bytes
 * to the atomic writer, so a failed encoding never reaches the file.
 */
#include "engine/platform/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/base/Log.h"
#include "engine/storage/AtomicFile.h"

namespace engine {

namespace {

// An SDL stream that appends what is written to a string, so the encoder's output reaches the
// disk through the atomic writer.
size_t appendToString(SDL_RWops* stream, const void* data, size_t size, size_t count) {
  // `data1` holds the address of the caller's string, which must live until the stream is closed.
  static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
  return count;
}

int closeStream(SDL_RWops* stream) {
  SDL_FreeRW(stream);
  return 0;
}

bool encodePng(const Image& image, std::string& out) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.pixels.data()), image.width,
                                                            image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_RWops* stream = SDL_AllocRW();
  // Either allocation may have failed alone, so both are released here; SDL_FreeSurface accepts
  // null.
  if (!surface || !stream) {
    if (stream) SDL_FreeRW(stream);
    SDL_FreeSurface(surface);
    return false;
  }
  stream->write = appendToString;
  stream->close = closeStream;
  stream->hidden.unknown.data1 = &out;
  // With freedst set, the save closes the stream itself, which runs closeStream; freeing it here
  // again would be a double free.
  bool ok = IMG_SavePNG_RW(surface, stream, /*freedst=*/1) == 0;
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace

bool savePng(const Image& image, const std::string& path) {
  std::string png;
  int error = 0;
  // An empty picture stops at the first test and is never encoded.
  if (image.empty() || !encodePng(image, png)) {
    log("cannot write the picture %s: it cannot be encoded", path.c_str());
    return false;
  }
  if (!writeFileAtomically(path, png, &error)) {
    log("cannot write the picture %s: %s", path.c_str(), std::strerror(error));
    return false;
  }
  return true;
}

Image scaledImage(const Image& image, int width, int height) {
  if (image.width == width && image.height == height) return image;
  Image out;
  out.width = width;
  out.height = height;
  // Sized before `to` is wrapped around it: the surface writes into this buffer, so it must not be
  // reallocated until both surfaces are freed.
  out.pixels.assign(static_cast<size_t>(width) * height * 4, 0);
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
