#pragma once
// The world map's geometry: the map of the realm, and where a city widget carries its plate
// and its flag (in the widget's own space, origin bottom-left).

namespace rules {

constexpr int kMapWidth = 1024, kMapHeight = 1024;
constexpr float kCityPlateX = 70, kCityPlateY = 40;  // the name plate's centre
constexpr float kCityFlagX = 0, kCityFlagY = 0;      // the centre of the flag "qi4.png"

}  // namespace rules
