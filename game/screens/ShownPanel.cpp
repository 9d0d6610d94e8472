/*
 * Shows and hides a panel in place and records that it is open as a named child: open() hangs the
 * child on the panel, close() takes it off, and isOpen() wants both the child and visibility.
 */
#include "screens/ShownPanel.h"

#include "screens/PageConvention.h"

using namespace engine;

namespace shown_panel {

namespace {
// The child that carries the panel's mark while it is shown.
const char kMarkHolder[] = "shown-panel-mark";
}  // namespace

void open(ui::Widget* panel, const std::string& name, std::function<void()> close) {
  if (!panel) return;
  panel->setVisible(true);
  panel->setTouchEnabled(true);
  // A repeated open keeps the first mark; the new name and close action are dropped.
  if (panel->getChildByName(kMarkHolder)) return;
  Node* holder = Node::create();
  holder->setName(kMarkHolder);
  markPage(holder, name, std::move(close));
  panel->addChild(holder);
}

void close(ui::Widget* panel) {
  if (!panel) return;
  panel->setVisible(false);
  panel->setTouchEnabled(false);
  if (Node* holder = panel->getChildByName(kMarkHolder)) panel->removeChild(holder);
}

bool isOpen(const ui::Widget* panel) { return panel && panel->isVisible() && panel->getChildByName(kMarkHolder); }

}  // namespace shown_panel
