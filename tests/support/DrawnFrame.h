#pragma once
#include <gtest/gtest.h>

#include "engine/app/Director.h"
#include "engine/core/Renderer.h"
#include "engine/platform/Image.h"

// The frame the director draws now, read back from its device (an off-screen one keeps the
// pixels); empty, and the test failed, when the device keeps none.
inline engine::Image drawnFrame() {
  engine::Director* director = engine::Director::getInstance();
  director->getRenderer()->device()->requestCapture();
  director->drawFrame();
  engine::Image frame;
  EXPECT_TRUE(director->readLastFrame(frame));
  return frame;
}
