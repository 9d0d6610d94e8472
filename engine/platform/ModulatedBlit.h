#pragma once
#include <SDL.h>

#include <cstdint>

#include "engine/base/Color.h"

namespace engine {

// A region of a picture blended onto an ARGB8888 surface one texel per pixel, mirrored along
// either axis as asked, with its colour and opacity scaled by `color`: the pixels SDL's software
// blitter gives for a faded or tinted copy (to within one level), which it makes on a slow
// per-pixel path that also works through every transparent texel. `texels` are ARGB8888 with straight alpha,
// `texelsWide` to a row; `dest` is as large as `source` and only its part inside `clip` (and
// the surface) is drawn.
void blitModulated(const uint32_t* texels, int texelsWide, const SDL_Rect& source, bool flipX, bool flipY,
                   Color4B color, SDL_Surface* target, const SDL_Rect& clip, const SDL_Rect& dest);

}  // namespace engine
