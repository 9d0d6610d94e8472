#pragma once
namespace engine {
class Node;
}

// The panels that freeze a battle (the pause, the game-over panel) let it go alike.
namespace frozen_battle {

// Resumes the engine and the sounds and takes `panel` away; the music is left as it is.
void release(engine::Node* panel);
// The same, and the battle's music stops.
void close(engine::Node* panel);
// Closes `panel` and replaces the battle by the town hub.
void leaveForTown(engine::Node* panel);

}  // namespace frozen_battle
