#pragma once
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

// Sprite sheets as XML property lists in the layouts sprite packers write:
//   format 0  x, y, width, height, offsetX, offsetY, originalWidth, originalHeight (numbers)
//   format 1  frame "{{x,y},{w,h}}", offset "{x,y}", sourceSize "{w,h}"
//   format 2  as 1, plus rotated (bool) and sourceColorRect "{{x,y},{w,h}}"
//   format 3  textureRect, spriteOffset, spriteSize, spriteSourceSize, textureRotated
//             (aliases are ignored)
// The format is the metadata's "format"; a sheet without metadata is format 0.
namespace engine::plist {

struct FrameInfo {
  std::string name;
  // Where the frame's pixels lie in the texture, in texture pixels, origin top-left, y down.
  // `rect.size` is always the frame's own, unrotated width and height. A rotated frame was
  // turned 90° clockwise when it was packed, so it covers `rect.size.height` texture pixels
  // across and `rect.size.width` down, starting at `rect.origin`; the frame's pixel (u, v)
  // (u right, v down, from its top-left) sits at texture pixel
  // (rect.origin.x + rect.size.height - 1 - v, rect.origin.y + u).
  Rect rect;
  bool rotated = false;
  // Centre of the trimmed box minus centre of the source picture, x right, y up.
  Vec2 offset;
  // The untrimmed picture's size.
  Size sourceSize;
  // The trimmed box inside the source picture, origin top-left, y down. Derived from the
  // offset when the layout does not store it.
  Rect sourceColorRect;
};

struct SheetInfo {
  int format = 0;
  std::string textureFileName;  // as written in the metadata; "" when absent
  Size textureSize;             // (0, 0) when absent
  std::vector<FrameInfo> frames;
};

// Parses a sheet. On malformed input, more frames than the limit, or a frame whose numbers lie
// outside the largest picture a texture may be, returns false with `out` left empty and says why
// in one log line naming `what`, or in `why` when it is given.
bool parseSpriteSheet(const std::string& xml, SheetInfo& out, const std::string& what, std::string* why = nullptr);

}  // namespace engine::plist
