#pragma once
#include <SDL.h>

#include <cstdint>

#include "engine/base/Color.h"

namespace engine {

// Row blitters for upright copies drawn straight onto an ARGB8888 surface from a picture's own
// texels (ARGB8888, straight alpha, `texelsWide` to a row), one texel per pixel, mirrored along
// either axis as asked. `dest` is as large as `source`; only its part inside `clip` (and the
// surface) is drawn.

// With its colour and opacity scaled by `color`: the pixels SDL's software blitter gives for a
// faded or tinted copy (to within one level), which it makes on a slow per-pixel path that also
// works through every transparent texel.
void blitModulated(const uint32_t* texels, int texelsWide, const SDL_Rect& source, bool flipX, bool flipY,
                   Color4B color, SDL_Surface* target, const SDL_Rect& clip, const SDL_Rect& dest);

// Unmodulated: exactly the pixels SDL's blitter gives for a blended copy of the same texels
// turned the same way, without a turned copy of the picture. `opaque` says that no texel of the
// region is translucent, so the rows are copied without blending.
void blitBlended(const uint32_t* texels, int texelsWide, const SDL_Rect& source, bool flipX, bool flipY,
                 bool opaque, SDL_Surface* target, const SDL_Rect& clip, const SDL_Rect& dest);

}  // namespace engine
