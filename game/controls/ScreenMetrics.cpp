/*
 * Turns the window's current frame size into one width factor; a 1280 × 720 window gives 0.84375.
 */
#include "controls/ScreenMetrics.h"

#include "engine/app/Director.h"
#include "engine/platform/RenderView.h"

float horizontalCorrection() {
  engine::RenderView* view = engine::Director::getInstance()->getRenderView();
  if (!view) return 1;
  engine::Size frame = view->getFrameSize();
  if (frame.width <= 0 || frame.height <= 0) return 1;
  return frame.height / frame.width * 1.5f;
}
