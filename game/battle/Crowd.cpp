#include "battle/Crowd.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "combatants/Enemy.h"
#include "combatants/Hero.h"

using namespace engine;

namespace {

Vec2 offsetOf(const rules::CrowdPlace& place) { return Vec2(place.across, place.depth); }

// An enemy that is about the hero and fights him hand to hand.
bool comesForAPlace(const Enemy& enemy, Vec2 hero) {
  if (enemy.isRanged() || !enemy.isActive() || enemy.getactionState() == Enemy::kDead) return false;
  return std::fabs(enemy.groundPoint().x - hero.x) < rules::kCrowdReach;
}

}  // namespace

std::optional<Vec2> Crowd::placeOf(const Enemy* enemy, const Hero& hero, const RefArray<Enemy>& enemies, long frame) {
  if (frame != sharedIn_ || std::find(seen_.begin(), seen_.end(), enemy) == seen_.end()) {
    shareOut(hero, enemies);
    sharedIn_ = frame;
  }
  for (int i = 0; i < rules::kCrowdPlaceCount; ++i) {
    if (holders_[i].get() == enemy) return offsetOf(rules::kCrowdPlaces[i]);
  }
  return std::nullopt;
}

void Crowd::shareOut(const Hero& hero, const RefArray<Enemy>& enemies) {
  Vec2 at = hero.groundPoint();
  std::vector<Enemy*> comers;
  seen_.clear();
  for (Enemy* enemy : enemies) {
    seen_.push_back(enemy);
    if (comesForAPlace(*enemy, at)) comers.push_back(enemy);
  }
  // Whoever has left the crowd gives its place up; whoever holds one keeps it.
  for (WeakRef<Enemy>& holder : holders_) {
    if (holder && std::find(comers.begin(), comers.end(), holder.get()) == comers.end()) holder.reset();
  }
  auto holdsAPlace = [this](const Enemy* enemy) {
    return std::any_of(std::begin(holders_), std::end(holders_),
                       [enemy](const WeakRef<Enemy>& holder) { return holder.get() == enemy; });
  };
  comers.erase(std::remove_if(comers.begin(), comers.end(), holdsAPlace), comers.end());
  // Those that must answer him first, then the nearest.
  auto distance = [at](const Enemy* enemy) { return enemy->groundPoint().distance(at); };
  std::stable_sort(comers.begin(), comers.end(), [&](const Enemy* a, const Enemy* b) {
    bool answersA = a->answersHero(), answersB = b->answersHero();
    return answersA != answersB ? answersA : distance(a) < distance(b);
  });
  for (Enemy* comer : comers) {
    int place = nearestPlace(*comer, at, [this](int i) { return !holders_[i]; });
    // One that must answer takes, when every place is held, the place of one that need not.
    if (place < 0 && comer->answersHero()) {
      place = nearestPlace(*comer, at, [this](int i) { return !holders_[i]->answersHero(); });
    }
    if (place < 0) return;  // every place is held by one that answers or came first: the rest wait
    holders_[place] = comer;
  }
}

int Crowd::nearestPlace(const Enemy& comer, Vec2 hero, const std::function<bool(int)>& open) const {
  Vec2 feet = comer.groundPoint();
  int best = -1;
  float bestWalk = 0;
  for (int i = 0; i < rules::kCrowdPlaceCount; ++i) {
    if (!open(i)) continue;
    float walk = feet.distance(hero + offsetOf(rules::kCrowdPlaces[i]));
    if (best < 0 || walk < bestWalk) best = i, bestWalk = walk;
  }
  return best;
}
