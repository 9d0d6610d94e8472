/*
 * Places a label at the middle of a box and visits it directly, fitting it first when it is a
 * title.
 */
#include "engine/ui/Title.h"

namespace engine::ui {

void Titled::drawTitle(Renderer* renderer, const AffineTransform& transform, uint8_t opacity, const Size& box,
                       float zoom) const {
  // Set at each draw, so the fit follows the box: 100 wide with inset 6 leaves 88.
  title_->setMaxWidth(box.width - 2 * titleInset_);
  drawCentred(title_.get(), renderer, transform, opacity, box, zoom);
}

void drawCentred(Label* label, Renderer* renderer, const AffineTransform& transform, uint8_t opacity, const Size& box,
                 float zoom) {
  label->setPosition(box.width / 2, box.height / 2);
  label->setScale(zoom);
  label->visit(renderer, transform, opacity);
}

}  // namespace engine::ui
