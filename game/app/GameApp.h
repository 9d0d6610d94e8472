#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/app/Application.h"
#include "texts/Texts.h"

// The application delegate: configures the engine at launch, applies the player's options, puts
// the focus that the keys and a game pad move between buttons over every screen, and runs the
// title (or, for level designers and tests, a battle straight away). A settings file that
// could not be read is told of on the title.
class GameApp : public engine::Application {
 public:
  // The languages the game may start in (codes of texts::kLanguages, "" for none): the one the
  // command line chose for the run, which wins over the options' choice, and the one the
  // system asks for, which the options' choice wins over.
  struct Languages {
    std::string forRun, ofSystem;
  };

  // `startLevel` < 0 opens the title; otherwise the battle of that level number. A `uiPreview`
  // (a UI description file: a path, or a name in the asset tree) opens that file alone instead.
  // Launching fails (the run exits non-zero) without the game's assets or when that battle's map
  // cannot be read.
  explicit GameApp(int startLevel = -1, std::string uiPreview = "", Languages languages = {})
      : startLevel_(startLevel), uiPreview_(std::move(uiPreview)), languages_(std::move(languages)) {}

  void initViewAttributes() override;
  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;
  // A battle pauses when the window loses the focus; the player continues it by hand.
  void applicationFocusChanged(bool focused) override;
  void applicationClockSet(const std::tm& localTime) override;
  // Kept as the full-screen option.
  void applicationFullscreenToggled(bool fullscreen) override;

  // Records in the profile what the stage select or the world map records before the battle
  // of `level` starts, so that its rewards, drops, boss panel and retry are that level's: a
  // stage marks the battle as a campaign stage, a city as that city's battle.
  static void chooseLevel(int level);
  // Chooses the level and replaces the running scene by its battle through a fade. A battle
  // whose map cannot be read does not start: the player stays on the scene he is on, told so by
  // a notice, and the profile's choice of level is as it was; false then.
  static bool startBattle(int level, float fadeSeconds);
  // Loads what every battle looks up by name (the go-on arrow's sheet) and keeps it cached for
  // good, as start-up does; again after the makers' reload has emptied the caches.
  static void loadForEveryBattle();
  // The files of the writable folder the game starts from: the settings and the save files.
  static std::vector<std::string> profileFiles();
  // Where the go-on arrow of the campaign's last stage leads: its closing scene the first time
  // the campaign is won (the profile remembers it from then on), the town every time after.
  // The closing scene fades in slowly, the town as quickly as the next stage would. False when
  // that scene cannot be built.
  static bool endCampaign();
  static constexpr const char* kUnreadableMapNotice = texts::kUnreadableMap;
  // What the title says when the settings file could not be read.
  static constexpr const char* kUnreadableSettingsNotice = texts::kUnreadableSettings;

 private:
  static bool hasGameAssets();
  int startLevel_;
  std::string uiPreview_;
  Languages languages_;
};
