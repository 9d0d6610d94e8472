#pragma once

// The game's whole state in this process, put back in one call as a new process has it, so that
// one run (a tool's seed, a test) leaves nothing to the next: projectiles still in flight, the
// director with its scene, its services and the picture caches, what waits for the autorelease
// pool, the profile and the shared tables (the next shareGameData() and sharedConfig() build
// them anew from the writable folder and the asset tree), the settings store (read again at its
// next use) and the write log, the audio (a silent recorder again), the advertiser the app side
// registered, the makers' overlays off and their battle's files unwatched, the notices not yet
// shown, the game's clock back on the machine's, both random sources unseeded, the texts in the
// game's own language. The app's answers to the floors beneath it are
// installed as at launch: the pages start battles through the app.
// What the store holds unwritten is dropped: a run that ends as the game does flushes it first.
// The folders the file utilities point at and the fonts are the caller's and stay.
namespace game_state {

void startFresh();

}  // namespace game_state
