#pragma once
namespace engine {
class Node;
}

// The panels that freeze a battle (the pause, the game-over panel) let it go alike.
namespace frozen_battle {

// Resumes the engine and the sounds, stops the battle's music and takes `panel` away.
void close(engine::Node* panel);
// Closes `panel` and replaces the battle by the town hub.
void leaveForTown(engine::Node* panel);

}  // namespace frozen_battle
