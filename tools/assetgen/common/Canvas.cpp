/*
 * Owns a cairo image surface with its drawing context, and moves pixels between cairo's
 * premultiplied 32-bit words and straight-alpha RGBA bytes. Drawing goes through the context;
 * reading back needs a flush first, and pixels written by hand need a dirty mark afterwards. Both
 * PNG writers let cairo do the encoding and collect its output through one shared callback.
 */
#include "tools/assetgen/common/Canvas.h"

#include <cstring>

namespace assetgen {

Canvas::Canvas(int width, int height)
    : width_(width), height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {}

Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

engine::Image Canvas::toImage() const {
  // Completes any pending drawing, so the memory read below is up to date.
  cairo_surface_flush(surface_);
  engine::Image image;
  image.width = width_;
  image.height = height_;
  image.pixels.resize(static_cast<size_t>(width_) * height_ * 4);
  const unsigned char* data = cairo_image_surface_get_data(surface_);
  int stride = cairo_image_surface_get_stride(surface_);
  for (int y = 0; y < height_; ++y) {
    const uint32_t* row = reinterpret_cast<const uint32_t*>(data + y * stride);
    for (int x = 0; x < width_; ++x) {
      uint32_t argb = row[x];
      uint8_t a = argb >> 24;
      uint8_t* out = image.at(x, y);
      // Cairo stores premultiplied colour; undo it.
      auto unpremultiply = [a](uint32_t c) { return a ? static_cast<uint8_t>((c * 255 + a / 2) / a) : 0; };
      // Adding a / 2 rounds to nearest: c = 64 at a = 128 gives (16320 + 64) / 128 = 128.
      out[0] = unpremultiply((argb >> 16) & 0xff);
      out[1] = unpremultiply((argb >> 8) & 0xff);
      out[2] = unpremultiply(argb & 0xff);
      out[3] = a;
    }
  }
  return image;
}

namespace {
// Cairo hands over the PNG in pieces, so each call must append, never replace.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
  auto* out = static_cast<std::vector<uint8_t>*>(closure);
  out->insert(out->end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}
}  // namespace

std::vector<uint8_t> encodePng(const engine::Image& image) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
  unsigned char* data = cairo_image_surface_get_data(surface);
  int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < image.height; ++y) {
    uint32_t* row = reinterpret_cast<uint32_t*>(data + y * stride);
    for (int x = 0; x < image.width; ++x) {
      const uint8_t* p = image.at(x, y);
      uint32_t a = p[3];
      // Rounds to nearest and cannot exceed a, which premultiplied pixels require: c = 128, a =
      // 128 gives 64.
      auto premultiply = [a](uint32_t c) { return (c * a + 127) / 255; };
      row[x] = a << 24 | premultiply(p[0]) << 16 | premultiply(p[1]) << 8 | premultiply(p[2]);
    }
  }
  // Tells cairo that the pixels changed without its drawing calls.
  cairo_surface_mark_dirty(surface);
  std::vector<uint8_t> bytes;
  cairo_surface_write_to_png_stream(surface, appendBytes, &bytes);
  cairo_surface_destroy(surface);
  return bytes;
}

bool Canvas::savePng(const Context& context, const std::string& relativePath) const {
  cairo_surface_flush(surface_);
  std::vector<uint8_t> bytes;
  cairo_surface_write_to_png_stream(surface_, appendBytes, &bytes);
  return context.writeFile(relativePath, bytes);
}

void setColor(cairo_t* cr, Rgb color, double alpha) {
  cairo_set_source_rgba(cr, color.r, color.g, color.b, alpha);
}

}  // namespace assetgen
