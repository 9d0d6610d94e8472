#include "support/StageScript.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <utility>

#include "engine/resource/TmxParser.h"
#include "rules/AssetFolders.h"
#include "rules/StageObjects.h"
#include "rules/Stages.h"
#include "rules/WalkingBand.h"

Stage readStage(int level) {
  engine::tmx::MapInfo map;
  Stage stage;
  std::string file = rules::assetPath(rules::kMapFolder, rules::stageMapFile(level));
  // A map that cannot be parsed gives a Stage of zeros with no groups.
  if (!engine::tmx::parseFile(std::string(HERO_ASSET_DIR) + "/" + file, map)) return stage;
  stage.mapWidth = map.width * map.tileWidth;
  stage.tileHeight = map.tileHeight;
  bool block = false;
  if (const engine::tmx::ObjectGroup* objects = map.objectGroup(rules::kObjectGroup)) {
    for (const engine::tmx::Object& object : objects->objects) {
      Group group{object.string("name"), object.string("type"), static_cast<int>(object.number("x")),
                  static_cast<int>(object.number("width")),
                  rules::spawnHeight(static_cast<int>(object.number("y")), map.tileHeight)};
      if (group.name == rules::kBlockObject) block = true;
      if (group.name == rules::kArrowObject) stage.flowX = group.x, stage.flowY = group.y;
      if (group.name == rules::kEnemyObject || group.name == rules::kBossObject) stage.groups.push_back(group);
    }
  }
  // The top of the band depends on whether a block object was met anywhere in the group, so it is
  // worked out after the loop.
  stage.bandTop = rules::walkingBandTop(rules::levelPosY(level), block);
  return stage;
}

FightScript::FightScript(Stage stage, long firstFrame, int swingsPerStep, bool sweepBehind)
    : stage_(std::move(stage)), frame_(firstFrame), swingsPerStep_(swingsPerStep), sweepBehind_(sweepBehind) {}

std::string FightScript::moves() {
  float top = static_cast<float>(stage_.bandTop);
  float targetY = std::min(top, std::max(static_cast<float>(rules::kBandBottom), stage_.flowY));
  hold("Down", static_cast<int>(std::ceil((300 - targetY) / 4)));
  // The arrow is drawn 100 wide about its position and his picture is 136 wide: here his right
  // edge stays 74 short of it.
  const float shortOfArrow = stage_.flowX - 260;
  while (x_ < shortOfArrow) {
    hold("Right", std::min(20, static_cast<int>(std::ceil((shortOfArrow - x_) / 8))));
    swings(swingsPerStep_);
  }
  swings(32);
  if (sweepBehind_) sweepBehind();
  hold("Right", static_cast<int>(std::ceil((stage_.flowX - 100 - x_) / 8)));
  return text_.str();
}

std::string FightScript::build() {
  std::string text = moves();
  frame_ += 60;
  return text + std::to_string(frame_) + " quit\n";
}

void FightScript::hold(const char* key, int frames) {
  if (frames <= 0) return;
  add(frame_, std::string("key ") + key + " down");
  add(frame_ + frames, std::string("key ") + key + " up");
  if (std::string(key) == "Right") x_ += 8.0f * frames;
  if (std::string(key) == "Left") x_ -= 8.0f * frames;
  frame_ += frames + 5;
}

// Archers stop to shoot as soon as the window shows them, so those left trail him by up to a
// window's width.
void FightScript::sweepBehind() {
  constexpr int kSteps = 6, kStepFrames = 20;
  for (int step = 0; step < kSteps; ++step) {
    hold("Left", kStepFrames);
    swings(4);
  }
}

// Swings every 31 frames, turning before every second one, left and right by turns; an even
// number of turns leaves the hero where it was.
void FightScript::swings(int count) {
  for (int n = 0; n < count; ++n) {
    if (n % 2 == 1) {
      // With a count of 8 the turns come before swings 1, 3, 5 and 7, counted from 0, and go left,
      // right, left, right, so x_ ends where it began.
      bool left = (n / 2) % 2 == 0;
      // The turn is over two frames before the swing, so the hero already faces the new side when
      // J goes down.
      add(frame_ - 3, std::string("key ") + (left ? "Left" : "Right") + " down");
      add(frame_ - 2, std::string("key ") + (left ? "Left" : "Right") + " up");
      x_ += left ? -8 : 8;  // one frame of the stick turns the hero and moves it a step
    }
    add(frame_, "key J down");
    add(frame_ + 1, "key J up");
    frame_ += 31;
  }
}

std::string writeFile(const std::string& folder, const std::string& name, const std::string& text) {
  std::string path = folder + "/" + name;
  std::ofstream(path) << text;
  return path;
}

TempFolder veteranFolder() {
  TempFolder folder("hero-veteran");
  writeFile(folder.path(), "settings.json", "{\"level\":60}");
  return folder;
}
