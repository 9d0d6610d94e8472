#pragma once
// Drawing pages off screen through the engine, for the contact sheets.
#include <SDL.h>

#include <string>

#include "engine/scene/Scene.h"

// An off-screen software surface of one page's size, the engine's director drawing into it.
class OffscreenPage {
 public:
  OffscreenPage(int width, int height);
  ~OffscreenPage();
  OffscreenPage(const OffscreenPage&) = delete;
  OffscreenPage& operator=(const OffscreenPage&) = delete;

  // Draws `scene` once and writes it as a PNG; false when it could not be read back or written.
  static bool save(engine::Scene* scene, const std::string& path);

 private:
  SDL_Surface* surface_;
};
