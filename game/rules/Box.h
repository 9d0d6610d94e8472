#pragma once
// An upright box: its bottom-left corner and its size, y up, as the battle's boxes and the
// screen's are measured.

namespace rules {

struct Box {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr float right() const { return x + width; }
  constexpr float top() const { return y + height; }
  constexpr float midX() const { return x + width / 2; }
  // Boxes that only touch at an edge overlap too, as the battle's boxes meet.
  constexpr bool overlaps(const Box& other) const {
    return x <= other.right() && other.x <= right() && y <= other.top() && other.y <= top();
  }
  constexpr bool inside(const Box& other) const {
    return x >= other.x && right() <= other.right() && y >= other.y && top() <= other.top();
  }
};

constexpr Box squareAround(float centreX, float centreY, float side) {
  return {centreX - side / 2, centreY - side / 2, side, side};
}

}  // namespace rules
