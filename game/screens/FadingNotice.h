#pragma once
#include <string>

#include "engine/base/Color.h"
#include "engine/scene/Node.h"

// A short message in the middle of the window that fades away: the plaque "coinbg.png" under
// one line of text in the notice font (texts/Fonts.h). Both stay behind as invisible children of the parent, so a page
// that shows many notices frees them when it closes.
void showFadingNotice(engine::Node* parent, const std::string& text, float fontSize = 32,
                      const engine::Color3B& color = engine::Color3B(255, 0, 0), float seconds = 2);
