#pragma once
#include <functional>
#include <string>

#include "engine/scene/Node.h"

namespace engine::ui {
class Layout;
class Widget;
}  // namespace engine::ui

// How the town hub's pages, and the panels inside them, open, close and report themselves.
//
//   hub ── page   z kPageZOrder, tag kPageTag: one at a time, the hub tests for the tag
//           └── panel   z kPageZOrder or above, tag kPanelTag: one at a time in its page
//
// - Every page and every panel calls markPage(itself, name, close) while it is built. The
//   trace then records {"event": "page", "name": name, "open": true} when it enters the running
//   scene and "open": false when it leaves it, closed or gone with its scene.
// - `close` does what the page's or the panel's own close button does. Esc and the game
//   controller's B close the top-most marked page or panel on the screen (the one drawn last):
//   the open panel first, then its page. The hub listens for them (listenForBackKeys).
// - A page or panel made from a UI description file is built by loadUiPage: a plain root
//   layout holding the file's tree, the tree's root named, sized to the screen and touch
//   enabled, so that it swallows the touches meant for what lies beneath. The caller adds the
//   root layout at kPageZOrder with kPageTag (the page's frame) or kPanelTag (a panel).
// - Names: a page by its class ("CNormalFb", "GameMapLayer"), a panel by the name of its
//   description's root ("FuBeninfo") or by its class ("CMapInfoLayer").

constexpr int kPageTag = 1003;
constexpr int kPanelTag = 1004;
constexpr int kPageZOrder = 1;

// `close` runs with the page still alive and may remove it.
void markPage(engine::Node* page, const std::string& name, std::function<void()> close);
// Closes the top-most visible marked page or panel under `root`; false when none is open.
bool closeTopPage(engine::Node* root);
// From now on Esc and the controller's B, while `owner` is on the screen, close the top-most
// page or panel of the running scene.
void listenForBackKeys(engine::Node* owner);

struct UiPage {
  engine::ui::Layout* root = nullptr;  // the plain layout to add to the screen
  engine::ui::Widget* tree = nullptr;  // the description's tree in it
  explicit operator bool() const { return root != nullptr; }
};
// Both null (the loader has logged why) when the file cannot be loaded.
UiPage loadUiPage(const std::string& file, const std::string& rootName);
