#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/Records.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Scene.h"
#include "game/data/DataFixture.h"

class GameLayer;

// A battle on a small asset tree of its own, made in a fresh folder: stage maps written by the
// test, sprite sheets whose frames have known sizes (hero 100 x 150, small enemies 120 x 140,
// big ones 200 x 220), pictures, silent sound files, the equipment table of the data tests and
// a skills table in which every skill has power 100.
// The profile is new (in the data fixture's fresh folder, which also holds the asset tree), the
// director fresh and stepped by hand, the audio a recorder; the game starts afresh after it.
class BattleFixture : public DataFixture {
 protected:
  static constexpr float kFrame = 1.0f / 60;
  static constexpr int kTile = 64;

  struct MapObject {
    std::string name;
    std::string type;
    int x = 0;
    int y = 0;  // bottom edge, origin bottom-left
    int width = 100;
  };

  void SetUp() override;

  // The stage map of `level` ("map%d.tmx", or "level%d.tmx" for a city), 10 tiles high.
  void writeMap(int level, const std::vector<MapObject>& objects, int tilesAcross = 60);
  // The stage table (map_0.json) and the city table (map_1.json); rows are written in order.
  void writeStageTable(const std::vector<GameResult>& rows);
  void writeCityTable(const std::vector<GameResult>& rows);
  // Creates the battle layer of `level` in the running scene, as the battle scene does.
  GameLayer* startBattle(int level);
  void step(int frames = 1);
  void stepSeconds(float seconds) { step(static_cast<int>(seconds * 60 + 0.5f)); }

  engine::RecordingAudio* audio() const;
  // Effects played, by file name, since the last clearSounds().
  std::vector<std::string> sounds() const;
  void clearSounds() const;
  // From now on counts the interstitial advertisements the game asks the app for.
  void watchAds();
  int adsShown = 0;

  // Any file of the asset tree, by its path below the root.
  void writeFile(const std::string& relative, const std::string& text) const;

  engine::Scene* scene = nullptr;
  std::string root;

 private:
  void writePicture(const std::string& relative, int width, int height) const;
  void writeSheet(const std::string& folder, const std::string& name, const std::vector<std::string>& frames,
                  engine::Size size) const;
  void writeTable(const std::string& file, const std::vector<GameResult>& rows);
  void writeArt() const;
};
