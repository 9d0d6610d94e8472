#pragma once
// A fighter from the chest up, unarmed, as the portraits show it: the head at the origin of
// the current cairo frame (y down; the face a little ahead of it), `scale` times its sheet size.
#include <cairo.h>

#include "tools/assetgen/characters/Figure.h"

namespace assetgen {

void paintBust(cairo_t* cr, Fighter fighter, double scale, bool facesLeft);

}  // namespace assetgen
