#pragma once
namespace engine {
class Node;
}

// A level gained, shown on the one who gained it: a burst of light behind his body and the new
// level rising over his head; both go by themselves after a second and a half. `body` is a
// sprite whose content is the figure: the show stands on its middle and above its top.
void playLevelUpShow(engine::Node* body, int level);
