#pragma once
namespace engine {
class Node;
}

// A level gained, shown on the one who gained it: a burst of light behind his body and the new
// level on a plaque over his head, on the field he stands on, rising with him as it fades; both
// go by themselves within two seconds. `body` is a sprite whose content is the figure.
void playLevelUpShow(engine::Node* body, int level);

// Loads the burst's sheet and animation now, so that a level gained in battle loads nothing.
void prepareLevelUpShow();
