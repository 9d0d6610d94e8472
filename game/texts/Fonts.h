#pragma once
// The fonts the game draws its texts in, by family name as the engine's font renderer resolves
// them. Chinese characters a font lacks come from the renderer's fallback.
namespace fonts {

constexpr const char* kPlain = "";                                // most texts: the default face
constexpr const char* kNotice = "Arial";                          // fading notices, the coin store's figures
constexpr const char* kStatus = "CourierNewPS-BoldItalicMT";     // the HUD's level and the boss's name
constexpr const char* kStoreTab = "Marker Felt";                  // the coin store's tab

}  // namespace fonts
