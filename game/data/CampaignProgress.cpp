/*
 * Keeps the hero's level and the highest open stage in memory after read(), while cities and the
 * won flag are looked up in the settings store on every question. Changes go through the two write
 * helpers, which flush at once.
 */
#include "data/CampaignProgress.h"

#include <algorithm>

#include "engine/storage/Settings.h"
#include "rules/Stages.h"

namespace {

engine::Settings* store() { return engine::Settings::getInstance(); }

void writeInt(const char* key, int value) {
  store()->setIntegerForKey(key, value);
  store()->flush();
}

void writeTrue(const std::string& key) {
  store()->setBoolForKey(key, true);
  store()->flush();
}

}  // namespace

void CampaignProgress::read() {
  heroLevel_ = std::clamp(store()->getIntegerForKey("level", 1), 1, kMaxHeroLevel);
  highestOpen_ = std::clamp(store()->getIntegerForKey("maplevel", 1), 0, rules::kStages);
}

void CampaignProgress::setHeroLevel(int level) {
  heroLevel_ = level;
  writeInt("level", level);
}

bool CampaignProgress::isStageOpen(int stage) const {
  return stage >= 0 && stage <= rules::kLastStage && stage <= highestOpen_;
}

void CampaignProgress::openStagesUpTo(int stage) {
  highestOpen_ = std::min(stage, rules::kLastStage);
  writeInt("maplevel", highestOpen_);
}

// Winning stage 3 with 3 as the highest open opens 4; with 7 open it leaves the store alone. The
// comparison matters because openStagesUpTo() would otherwise close stages 5 to 7 on a replay.
CampaignProgress::StageWon CampaignProgress::winStage(int stage) {
  StageWon won{std::min(stage + 1, rules::kLastStage), stage == rules::kLastStage};
  if (won.next >= highestOpen_) openStagesUpTo(won.next);
  return won;
}

std::string CampaignProgress::cityKey(int city) { return "countrylevel" + std::to_string(city); }

bool CampaignProgress::isCityHeld(int city) const { return store()->getBoolForKey(cityKey(city), false); }

int CampaignProgress::citiesHeld() const {
  int held = 0;
  for (int city = 0; city < rules::kCities; ++city) held += isCityHeld(city) ? 1 : 0;
  return held;
}

void CampaignProgress::takeCity(int city) {
  writeTrue(cityKey(city));
  // Counted after the city's own key is written, so the thirtieth city already counts itself.
  if (citiesHeld() >= kRealmConquered) writeTrue("country30");
}

bool CampaignProgress::isWon() const { return store()->getBoolForKey("campaignwon", false); }

void CampaignProgress::setWon() { writeTrue("campaignwon"); }
