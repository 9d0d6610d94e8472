#pragma once
#include <cstdint>
#include <vector>

// How far the masher of tools/balance/Masher.h got from a new profile.
struct MasherOutcome {
  std::vector<int> cleared;   // stages cleared, in order, with the frame of each clear and the
  std::vector<int> clearFrames;  // least of his hit points in it, as a share of his full ones
  std::vector<float> lowestShares;
  int fellIn = -1;            // the stage the hero fell in, or -1
  int fallFrame = 0;
  int frames = 0;
};

// Plays campaign stage 0 on from a new profile with the masher at the controls, battle after
// battle as the go-on arrows lead, until stage `lastStage` is cleared, the hero falls or
// `frameLimit` frames have passed. The sandbox's profile must be new.
MasherOutcome runMasher(uint32_t seed, int lastStage, int frameLimit);
