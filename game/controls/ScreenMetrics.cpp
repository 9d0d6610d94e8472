#include "controls/ScreenMetrics.h"

#include "engine/app/Director.h"
#include "engine/platform/GLView.h"

float horizontalCorrection() {
  engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
  if (!view) return 1;
  engine::Size frame = view->getFrameSize();
  if (frame.width <= 0 || frame.height <= 0) return 1;
  return frame.height / frame.width * 1.5f;
}
