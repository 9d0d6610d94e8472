#pragma once
#include <sstream>
#include <string>
#include <vector>

#include "support/TempFolder.h"

// What a scripted fight needs to know of a campaign stage, read from its map.
struct Group {
  std::string name, type;
  int x = 0, width = 0, y = 0;
};

struct Stage {
  int mapWidth = 0;
  int tileHeight = 0;
  int bandTop = 0;  // the highest the hero's feet go
  float flowX = 0, flowY = 0;  // the go-on arrow
  std::vector<Group> groups;
};

// The campaign stage `level` of the built asset tree.
Stage readStage(int level);

// A scripted fight through a campaign stage: down to the height of the go-on arrow, then
// short walks to the right, each followed by swings to both sides, a long stand at the end,
// and a last walk into the arrow. The hero moves 8 points a frame across and 4 up or down.
// `firstFrame` is the frame of the stage's first event, so fights can follow one another;
// `swingsPerStep`, a multiple of four, turns the hero back where it was after each step.
// `sweepBehind`: after the long stand he walks back by steps over the ground the archers who
// trail him shoot from, swinging after each, and then on to the arrow.
class FightScript {
 public:
  explicit FightScript(Stage stage, long firstFrame = 5, int swingsPerStep = 8, bool sweepBehind = false);
  // The fight's lines, ending as the hero walks into the arrow.
  std::string moves();
  // The fight and a quit a second after it.
  std::string build();
  // The frame after the fight's last event.
  long end() const { return frame_; }

 private:
  void add(long frame, const std::string& what) { text_ << frame << " " << what << "\n"; }
  void hold(const char* key, int frames);
  void swings(int count);
  void sweepBehind();

  Stage stage_;
  std::ostringstream text_;
  long frame_;
  int swingsPerStep_;
  bool sweepBehind_;
  float x_ = 180;
};

std::string writeFile(const std::string& folder, const std::string& name, const std::string& text);

// A data folder whose player is level 60, strong enough to cut through a stage quickly.
TempFolder veteranFolder();
