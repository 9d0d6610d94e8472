#include "engine/platform/ModulatedBlit.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace engine {

namespace {

inline uint32_t scale255(uint32_t value, uint32_t factor) { return value * factor / 255; }

// Two 16-bit lanes at once (red and blue, or green alone), each divided by 255 and rounded.
inline uint32_t lanesOver255(uint32_t lanes) {
  return ((lanes + 0x00010001u + ((lanes >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
}

// A faded texel over one pixel of the surface (ARGB8888), two channels at a time: the common
// case, an untinted digit fading out.
inline uint32_t fade(uint32_t texel, uint32_t pixel, uint32_t opacity) {
  uint32_t alpha = scale255(texel >> 24, opacity);
  if (alpha == 0) return pixel;
  uint32_t keep = 255 - alpha;
  uint32_t redBlue = lanesOver255((texel & 0x00ff00ffu) * alpha + (pixel & 0x00ff00ffu) * keep);
  // Alpha beside green: the texel counts fully opaque there.
  uint32_t alphaGreen = lanesOver255((((texel >> 8) & 0xffu) | 0x00ff0000u) * alpha + ((pixel >> 8) & 0x00ff00ffu) * keep);
  return alphaGreen << 8 | redBlue;
}

// A tinted and faded texel over one pixel, channel by channel.
inline uint32_t blend(uint32_t texel, uint32_t pixel, Color4B color) {
  uint32_t alpha = scale255(texel >> 24, color.a);
  if (alpha == 0) return pixel;
  uint32_t r = scale255(scale255((texel >> 16) & 0xff, color.r), alpha);
  uint32_t g = scale255(scale255((texel >> 8) & 0xff, color.g), alpha);
  uint32_t b = scale255(scale255(texel & 0xff, color.b), alpha);
  uint32_t keep = 255 - alpha;
  r += scale255((pixel >> 16) & 0xff, keep);
  g += scale255((pixel >> 8) & 0xff, keep);
  b += scale255(pixel & 0xff, keep);
  uint32_t a = alpha + scale255(pixel >> 24, keep);
  return a << 24 | r << 16 | g << 8 | b;
}

// A texel over one pixel as SDL's blitter for per-texel alpha blends it: each term scaled and
// truncated on its own, red and blue in two lanes at once; the texel's alpha counts as 255 in
// the alpha channel.
inline uint32_t blendLikeSdl(uint32_t texel, uint32_t pixel) {
  uint32_t alpha = texel >> 24;
  if (alpha == 0) return pixel;
  if (alpha == 255) return texel;
  uint32_t keep = 255 - alpha;
  uint32_t redBlue = (((texel & 0x00ff00ffu) * alpha) >> 8 & 0x00ff00ffu) + (((pixel & 0x00ff00ffu) * keep) >> 8 & 0x00ff00ffu);
  uint32_t green = (((texel >> 8) & 0xffu) * alpha >> 8) + (((pixel >> 8) & 0xffu) * keep >> 8);
  uint32_t a = (alpha * 255 >> 8) + ((pixel >> 24) * keep >> 8);
  return a << 24 | green << 8 | redBlue;
}

#ifdef __SSE2__
// Four texels over four pixels at once, each exactly as blendLikeSdl blends it.
inline __m128i blendFourLikeSdl(__m128i texels, __m128i pixels) {
  const __m128i zero = _mm_setzero_si128(), low = _mm_set1_epi16(0xff);
  const __m128i alphaLanes = _mm_set_epi16(0xff, 0, 0, 0, 0xff, 0, 0, 0);
  __m128i alpha = _mm_srli_epi32(texels, 24);
  __m128i twice = _mm_or_si128(alpha, _mm_slli_epi32(alpha, 16));
  // Each texel's alpha in the four 16-bit lanes of its channels, two texels to a register.
  __m128i alphas[2] = {_mm_unpacklo_epi32(twice, twice), _mm_unpackhi_epi32(twice, twice)};
  __m128i texel16[2] = {_mm_unpacklo_epi8(texels, zero), _mm_unpackhi_epi8(texels, zero)};
  __m128i pixel16[2] = {_mm_unpacklo_epi8(pixels, zero), _mm_unpackhi_epi8(pixels, zero)};
  __m128i blended[2];
  for (int half = 0; half < 2; ++half) {
    __m128i keep = _mm_xor_si128(alphas[half], low);
    __m128i taken = _mm_or_si128(alphas[half], alphaLanes);
    blended[half] = _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(texel16[half], taken), 8),
                                  _mm_srli_epi16(_mm_mullo_epi16(pixel16[half], keep), 8));
  }
  __m128i result = _mm_packus_epi16(blended[0], blended[1]);
  __m128i clear = _mm_cmpeq_epi32(alpha, zero), solid = _mm_cmpeq_epi32(alpha, _mm_set1_epi32(255));
  result = _mm_or_si128(_mm_andnot_si128(_mm_or_si128(clear, solid), result), _mm_and_si128(clear, pixels));
  return _mm_or_si128(result, _mm_and_si128(solid, texels));
}

// The four texels from `from` on in the direction of `step`, in the order they land.
inline __m128i fourTexels(const uint32_t* from, ptrdiff_t step) {
  if (step > 0) return _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
  return _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from - 3)), _MM_SHUFFLE(0, 1, 2, 3));
}
#endif

// A row of an unmodulated copy: blended like SDL, or copied when `opaque`.
inline void blendRow(const uint32_t* from, ptrdiff_t step, uint32_t* to, int count, bool opaque) {
  int x = 0;
#ifdef __SSE2__
  const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xff000000u));
  for (; x + 4 <= count; x += 4, from += 4 * step) {
    __m128i texels = fourTexels(from, step);
    auto* out = reinterpret_cast<__m128i*>(to + x);
    if (opaque) {
      _mm_storeu_si128(out, texels);
      continue;
    }
    // Four clear texels leave the pixels be, four solid ones replace them.
    int solid = _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(texels, alphaMask), alphaMask));
    int clear = _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(texels, alphaMask), _mm_setzero_si128()));
    if (clear == 0xffff) continue;
    _mm_storeu_si128(out, solid == 0xffff ? texels : blendFourLikeSdl(texels, _mm_loadu_si128(out)));
  }
#endif
  for (; x < count; ++x, from += step) to[x] = opaque ? *from : blendLikeSdl(*from, to[x]);
}

// Calls `row(from, step, to, count)` for each visible row of the copy: `from` the texel that
// lands on `to[0]`, `step` +1 or -1 to the next one.
template <class Row>
void forEachRow(const uint32_t* texels, int texelsWide, const SDL_Rect& source, bool flipX, bool flipY,
                SDL_Surface* target, const SDL_Rect& clip, const SDL_Rect& dest, Row row) {
  SDL_Rect bounds{0, 0, target->w, target->h}, inside, visible;
  if (!SDL_IntersectRect(&clip, &bounds, &inside) || !SDL_IntersectRect(&dest, &inside, &visible)) return;
  const int first = visible.x - dest.x;
  const ptrdiff_t step = flipX ? -1 : 1;
  for (int y = visible.y; y < visible.y + visible.h; ++y) {
    int offset = y - dest.y;
    int texelRow = source.y + (flipY ? source.h - 1 - offset : offset);
    const uint32_t* from = texels + static_cast<size_t>(texelRow) * texelsWide + source.x +
                           (flipX ? source.w - 1 - first : first);
    auto* to = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(target->pixels) + static_cast<size_t>(y) * target->pitch) +
               visible.x;
    row(from, step, to, visible.w);
  }
}

}  // namespace

void blitModulated(const uint32_t* texels, int texelsWide, const SDL_Rect& source, bool flipX, bool flipY,
                   Color4B color, SDL_Surface* target, const SDL_Rect& clip, const SDL_Rect& dest) {
  const bool untinted = color.r == 255 && color.g == 255 && color.b == 255;
  forEachRow(texels, texelsWide, source, flipX, flipY, target, clip, dest,
             [&](const uint32_t* from, ptrdiff_t step, uint32_t* to, int count) {
               if (untinted) {
                 for (int x = 0; x < count; ++x, from += step) to[x] = fade(*from, to[x], color.a);
               } else {
                 for (int x = 0; x < count; ++x, from += step) to[x] = blend(*from, to[x], color);
               }
             });
}

void blitBlended(const uint32_t* texels, int texelsWide, const SDL_Rect& source, bool flipX, bool flipY, bool opaque,
                 SDL_Surface* target, const SDL_Rect& clip, const SDL_Rect& dest) {
  forEachRow(texels, texelsWide, source, flipX, flipY, target, clip, dest,
             [&](const uint32_t* from, ptrdiff_t step, uint32_t* to, int count) { blendRow(from, step, to, count, opaque); });
}

}  // namespace engine
