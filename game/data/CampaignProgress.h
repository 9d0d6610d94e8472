#pragma once
#include <string>

// How far the player has come: the hero's level, the stages open, the cities held, and whether
// the campaign is won. The one place these are read and changed: the battle moves them on, the
// screens ask them, and they are kept in the settings store under the keys the game has always
// used ("level", "maplevel", "countrylevel<i>", "country30", "campaignwon"), each change written
// through at once.
class CampaignProgress {
 public:
  // The hero's level is read into 1 … this: far above what the experience curve lets a player
  // reach (its threshold leaves the int range near level 180), and low enough that sums of
  // levels and skill points cannot overflow.
  static constexpr int kMaxHeroLevel = 9999;

  // The hero's level and the highest open stage as saved (1 and 1 when not), held to their
  // ranges (1 … kMaxHeroLevel, and 0 … the number of stages, as the game has written it) whatever a
  // hand-edited file says.
  void read();

  int heroLevel() const { return heroLevel_; }
  void setHeroLevel(int level);

  // The highest stage open ("maplevel"); every stage up to it may be played.
  int highestOpenStage() const { return highestOpen_; }
  bool isStageOpen(int stage) const;
  // Opens the stages up to `stage`, held to the campaign's last, and closes those above it.
  void openStagesUpTo(int stage);

  // A won campaign stage: the stage its go-on arrow leads to (the next, or the last again), now
  // open, and whether it was the campaign's last.
  struct StageWon {
    int next;
    bool campaignsLast;
  };
  StageWon winStage(int stage);

  bool isCityHeld(int city) const;
  int citiesHeld() const;
  // City `city` is conquered; with this many held, the realm is recorded as conquered too.
  void takeCity(int city);
  static constexpr int kRealmConquered = 30;

  // The campaign's last stage has been won and its closing scene shown; a saved value that is
  // not a boolean reads as not won.
  bool isWon() const;
  void setWon();

 private:
  static std::string cityKey(int city);

  int heroLevel_ = 1;
  int highestOpen_ = 1;
};
