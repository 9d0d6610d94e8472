/*
 * Points the engine's shared director at a memory surface and takes one scene at a time through a
 * logic step and a draw. The static save() reaches that surface only through the director. An
 * OffscreenPage must therefore be alive whenever it is called.
 */
#include "Capture.h"

#include <SDL_image.h>

#include <memory>

#include "engine/app/Director.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Renderer.h"
#include "engine/platform/Screenshot.h"
#include "engine/platform/SdlRenderDevice.h"

using namespace engine;

OffscreenPage::OffscreenPage(int width, int height) {
  SDL_Init(0);
  IMG_Init(IMG_INIT_PNG);
  // The format the device draws in, as the game's own off-screen window: tinted pictures and text
  // are blended for it.
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SdlRenderDevice::kTextureFormat);
  Director* director = Director::getInstance();
  director->setDesignSize(Size(static_cast<float>(width), static_cast<float>(height)));
  director->setRenderDevice(std::make_unique<SdlRenderDevice>(SDL_CreateSoftwareRenderer(surface_), surface_));
}

OffscreenPage::~OffscreenPage() {
  // Goes before the surface, which the director's render device draws into.
  Director::destroy();
  SDL_FreeSurface(surface_);
  SDL_Quit();
}

bool OffscreenPage::save(Scene* scene, const std::string& path) {
  Director* director = Director::getInstance();
  director->replaceScene(scene);
  director->stepLogic();
  director->getRenderer()->device()->requestCapture();
  director->drawFrame();
  Image image;
  bool saved = director->readLastFrame(image) && savePng(image, path);
  // Drains the autorelease pool, so a caller that needs a node after this must hold it in a
  // RefPtr.
  AutoreleasePool::getInstance()->clear();
  return saved;
}
