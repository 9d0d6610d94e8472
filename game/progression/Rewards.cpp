/*
 * Works out and pays the login reward and the one-time gift packs, with what was collected kept in
 * the settings store and the currencies in the profile. Both collecting functions compute the
 * reward afresh from that stored state, then pay and store the new mark within one WriteGroup, so
 * a repeated call meets the mark just stored.
 */
#include "progression/Rewards.h"

#include <cstdint>
#include <string>

#include "data/GameData.h"
#include "engine/platform/LocalTime.h"
#include "engine/storage/Settings.h"
#include "engine/storage/WriteQueue.h"
#include "progression/GameClock.h"

namespace progression {

namespace {

constexpr int kLevelPacks = 8;
constexpr int kSupportRow = 9;
constexpr int kSupportLevel = 90;
constexpr int kSupportListedAbove = 4;  // the support row is listed above this player level
const char kSupportKey[] = "support";

constexpr int kMinutesPerIngot = 5;
constexpr int kGoldPerMinute = 20;
constexpr int kIngotCap = 100, kGoldCap = 10000;
const Payment kCapped{10000, 50};

// The seven keys that hold the time of the last collection.
struct TimeKey {
  const char* key;
  int std::tm::*field;
};
const TimeKey kTimeKeys[] = {{"year", &std::tm::tm_year}, {"month", &std::tm::tm_mon}, {"day", &std::tm::tm_mday},
                             {"wday", &std::tm::tm_wday}, {"yday", &std::tm::tm_yday}, {"hour", &std::tm::tm_hour},
                             {"minute", &std::tm::tm_min}};

engine::Settings* settings() { return engine::Settings::getInstance(); }
GameData* profile() { return GameData::shareGameData(); }

std::string packKey(int row) { return "level" + std::to_string(row); }

// Keys not stored yet read as 0, and a `tm_year` of 0 means 1900. The seconds have no key and stay
// 0, which is why loginRewardFor() drops them from the other end too.
std::tm lastCollection() {
  std::tm last{};
  for (const TimeKey& k : kTimeKeys) last.*k.field = settings()->getIntegerForKey(k.key, 0);
  return last;
}

void storeCollection(const std::tm& now) {
  for (const TimeKey& k : kTimeKeys) settings()->setIntegerForKey(k.key, now.*k.field);
  settings()->flush();
}

std::tm withoutSeconds(std::tm time) {
  time.tm_sec = 0;
  return time;
}

// Row 3 opens at level 30 and pays 80000 gold and 400 ingots. The collected mark is tested before
// the level, so a collected pack stays Collected whatever the player level.
GiftPack packOfRow(int row) {
  GiftPack pack;
  pack.row = row;
  bool support = row == kSupportRow;
  pack.level = support ? kSupportLevel : 10 * row;
  pack.pays = support ? Payment{50000, 500} : Payment{20000 * (row + 1), 100 * (row + 1)};
  bool collected = settings()->getBoolForKey(support ? kSupportKey : packKey(row), false);
  pack.state = collected ? GiftPack::State::Collected
               : profile()->getlevel() >= pack.level ? GiftPack::State::Open
                                                     : GiftPack::State::Locked;
  return pack;
}

}  // namespace

Payment loginRewardFor(const std::tm& last, const std::tm& now) {
  double seconds = static_cast<double>(engine::local_time::toSeconds(withoutSeconds(now))) -
                   static_cast<double>(engine::local_time::toSeconds(withoutSeconds(last)));
  float minutes = static_cast<float>(seconds / 60);
  if (minutes < 0) return {};
  // In 64 bits, so that a clock years ahead cannot overflow the amounts before the cap.
  auto ingots = static_cast<int64_t>(minutes / kMinutesPerIngot);
  auto gold = static_cast<int64_t>(minutes * kGoldPerMinute);
  // Exactly 500 minutes make 100 ingots and 10000 gold, which pass neither cap and are paid in
  // full. One minute more makes 10020 gold, and kCapped replaces both amounts, the ingots falling
  // to 50.
  if (ingots > kIngotCap || gold > kGoldCap) return kCapped;
  return {static_cast<int>(gold), static_cast<int>(ingots)};
}

Payment pendingLoginReward() { return loginRewardFor(lastCollection(), game_clock::now()); }

Payment collectLoginReward() {
  // Read once, so that the time paid up to is the time stored; a second reading could fall in the
  // next minute, which would then never be paid.
  std::tm now = game_clock::now();
  Payment reward = loginRewardFor(lastCollection(), now);
  engine::WriteGroup whole;  // paid and marked collected together
  pay(reward);
  storeCollection(now);
  return reward;
}

std::vector<GiftPack> giftPacks() {
  std::vector<GiftPack> packs;
  for (int row = 1; row <= kLevelPacks; ++row) packs.push_back(packOfRow(row));
  // Unlike the level packs, which stay listed as Collected, the support row leaves the list once
  // collected.
  if (profile()->getlevel() > kSupportListedAbove && !settings()->getBoolForKey(kSupportKey, false)) {
    packs.push_back(packOfRow(kSupportRow));
  }
  return packs;
}

bool collectGiftPack(int row) {
  if (row < 1 || row > kSupportRow || (row > kLevelPacks && row != kSupportRow)) return false;
  GiftPack pack = packOfRow(row);
  if (pack.state != GiftPack::State::Open) return false;
  engine::WriteGroup whole;  // marked collected and paid together
  settings()->setBoolForKey(row == kSupportRow ? kSupportKey : packKey(row), true);
  settings()->flush();
  pay(pack.pays);
  return true;
}

}  // namespace progression
