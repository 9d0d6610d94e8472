#pragma once
#include "engine/platform/Image.h"

namespace engine {

// A character map scaled cell by cell: `picture` cut into cells of cellWidth x cellHeight texels,
// row by row, each made shownWidth x shownHeight pixels, in the same order. A pixel made smaller
// takes the average of the texels it covers, one made larger the two nearest along each axis, so
// a cell's edge is sampled from that cell alone. Texels are weighted by their alpha, so clear
// ones lend no colour. Texels beyond the last whole cell are left out; empty when there is no
// whole cell or a size is not positive.
Image scaleCells(const Image& picture, int cellWidth, int cellHeight, int shownWidth, int shownHeight);

}  // namespace engine
