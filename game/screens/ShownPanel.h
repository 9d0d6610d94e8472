#pragma once
#include <functional>
#include <string>

#include "engine/ui/Widget.h"

// A panel that lives in its page's description tree and is shown and hidden there, rather than
// added and removed: while it is shown it counts as an open panel of the page (traced, and
// closed first by Esc or the controller's B), as an added panel does.
namespace shown_panel {

// Shows the panel, taking the touches that land on it, and marks it open under `name`;
// `close` is what its own close button does.
void open(engine::ui::Widget* panel, const std::string& name, std::function<void()> close);
// Hides it and ends its mark; nothing happens to a panel that is not open.
void close(engine::ui::Widget* panel);
bool isOpen(const engine::ui::Widget* panel);

}  // namespace shown_panel
