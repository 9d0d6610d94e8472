#pragma once
// The design screen every layout is made for, and the battle backgrounds laid along it.

namespace rules {

constexpr int kDesignWidth = 960;
constexpr int kDesignHeight = 640;

// A battle background is two screens wide and one high; two copies leapfrog along the map.
constexpr int kBackgroundWidth = 2 * kDesignWidth;
constexpr int kBackgroundHeight = kDesignHeight;

}  // namespace rules
