#pragma once
// The enemy kinds 1 … 17: their sheets, the frames of each motion, and which are big.
#include <string>

namespace rules {

constexpr int kEnemyKinds = 17;
constexpr bool isEnemyKind(int kind) { return kind >= 1 && kind <= kEnemyKinds; }

// Kinds 1 … 7 are soldiers; the kinds above are generals, riders and engines, drawn larger,
// reaching further and keeping to the upper part of the band.
constexpr int kLastSoldierKind = 7;
constexpr bool isBigKind(int kind) { return kind > kLastSoldierKind; }

// "enemy<k>": the kind's sheet ("enemy<k>.plist") and the start of its frame names.
inline std::string enemySheet(int kind) { return "enemy" + std::to_string(kind); }

enum class EnemyMotion { Idle, Run, Attack, Die };
constexpr EnemyMotion kEnemyMotions[] = {EnemyMotion::Idle, EnemyMotion::Run, EnemyMotion::Attack,
                                         EnemyMotion::Die};

// The motion's frames are "enemy<k>" + this + n + ".png", n from 1.
constexpr const char* motionPrefix(EnemyMotion motion) {
  switch (motion) {
    case EnemyMotion::Idle: return "idle-";
    case EnemyMotion::Run: return "run-";
    case EnemyMotion::Attack: return "attack-";
    case EnemyMotion::Die: return "die-";
  }
  return "";
}
inline std::string enemyFramePrefix(int kind, EnemyMotion motion) { return enemySheet(kind) + motionPrefix(motion); }

struct EnemyFrames {
  int idle, run, attack, die;
  float idleDelay;  // seconds a frame of the idle motion; every other motion takes 0.1 s
  constexpr int of(EnemyMotion motion) const {
    switch (motion) {
      case EnemyMotion::Idle: return idle;
      case EnemyMotion::Run: return run;
      case EnemyMotion::Attack: return attack;
      case EnemyMotion::Die: return die;
    }
    return 0;
  }
};

constexpr EnemyFrames kEnemyFrames[kEnemyKinds] = {
    {5, 6, 9, 9, 0.1f},   {2, 8, 13, 12, 0.1f}, {6, 6, 10, 10, 0.1f}, {5, 6, 9, 6, 0.1f},  {3, 6, 10, 8, 0.1f},
    {5, 6, 11, 9, 0.1f},  {6, 6, 6, 5, 0.1f},   {3, 8, 9, 7, 0.2f},   {3, 6, 14, 8, 0.1f}, {6, 6, 12, 13, 0.1f},
    {6, 8, 14, 8, 0.1f},  {5, 6, 10, 1, 0.1f},  {5, 6, 9, 1, 0.1f},   {8, 8, 12, 1, 0.1f}, {8, 8, 10, 1, 0.1f},
    {2, 6, 9, 1, 0.1f},   {4, 2, 8, 1, 0.1f},
};

// No frames for a number that is not a kind.
constexpr EnemyFrames enemyFrames(int kind) {
  return isEnemyKind(kind) ? kEnemyFrames[kind - 1] : EnemyFrames{0, 0, 0, 0, 0.1f};
}

}  // namespace rules
