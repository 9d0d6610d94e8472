#pragma once
// The skeleton every fighter is drawn from. A pose names where the hips, feet, hands and
// weapon are; solving it bends knees and elbows so the limbs reach those places. Figures
// stand on y = 0 and face +x, y up, one unit a point.
#include <cmath>
#include <vector>

namespace assetgen {

struct Vec2 {
  double x = 0, y = 0;
};
inline Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vec2 operator*(Vec2 a, double s) { return {a.x * s, a.y * s}; }
inline double length(Vec2 a) { return std::hypot(a.x, a.y); }
inline Vec2 polar(double angle, double r) { return {std::cos(angle) * r, std::sin(angle) * r}; }
inline double angleOf(Vec2 a) { return std::atan2(a.y, a.x); }
inline Vec2 lerp(Vec2 a, Vec2 b, double t) { return a + (b - a) * t; }

// Body proportions of one figure.
struct Build {
  double headRadius = 10.5;
  double neck = 5;
  double torso = 44;  // hip centre to the base of the neck
  double upperArm = 25, foreArm = 23;
  double thigh = 33, shin = 32;
  double ankle = 4;       // sole to ankle joint
  double footLength = 16;
  double shoulderSpread = 7;  // near and far shoulder, hip: apart in x, a hint of depth
  double hipSpread = 5;
  double armThickness = 5.5, legThickness = 7.5;
  double chest = 13, waist = 10;  // torso half-widths at the shoulders and at the hips
  double belly = 0;               // extra forward bulge at the waist (burly figures)
};

// Where a weapon is held: the near hand at its origin, the far hand `farGrip` further
// along its axis (negative: toward the butt).
struct Grip {
  double farGrip = 0;
};

struct Pose {
  Vec2 hip{0, 66};
  double lean = 0;      // torso tilt from upright, forward positive
  double headTilt = 0;  // forward positive: looking down
  Vec2 footNear{5, 4}, footFar{-5, 4};  // ankle joints
  double toeNear = 0, toeFar = 0;       // foot pitch, toe down positive
  Vec2 handNear{8, 45}, handFar{-6, 45};
  Vec2 weaponAt{14, 50};  // the near hand's grip
  double weaponAngle = 1.2;
  double nearOnWeapon = 1, farOnWeapon = 1;  // 1 holds the weapon, 0 the free hand target
  double weaponBehind = 0;  // above 0.5 the weapon is drawn behind the body
  double smearFrom = 0, smear = 0;  // a swing trail from this weapon angle, at this strength
  double capeFlow = 0;  // 0 hangs, 1 streams back
  double breath = 0;    // chest swell for the idle sway
  double phase = 0;     // time through the animation, for fluttering cloth
};

// Joint positions of a solved pose.
struct Skeleton {
  Vec2 hip, neck, head;
  double torsoAngle = 0;  // direction of the spine (pi/2 upright)
  double headAngle = 0;
  Vec2 shoulder[2], elbow[2], wrist[2];
  Vec2 hipJoint[2], knee[2], ankle[2];
  double toe[2] = {0, 0};
  Vec2 weaponAt;
  double weaponAngle = 0;
};
enum Side { kNear = 0, kFar = 1 };

Skeleton solvePose(const Build& build, const Pose& pose, const Grip& grip);

// Two-bone reach from `root` toward `target`; the joint bends to the left of the reach
// direction when `bendLeft`, else to the right. Returns the joint; `end` gets the reached end.
Vec2 reach(Vec2 root, Vec2 target, double first, double second, bool bendLeft, Vec2& end);

Pose mixPoses(const Pose& a, const Pose& b, double t);

double easeInOut(double t);

// An animation written as key poses at times in [0, 1]; frames sample it evenly, easing
// between neighbours. A cyclic animation samples index / count and wraps from the last key
// to the first; a one-shot one samples index / (count - 1).
template <typename T>
struct Keyed {
  double time;
  T pose;
};
template <typename T, typename Mix>
T sampleKeyed(const std::vector<Keyed<T>>& keys, int index, int count, bool cyclic, Mix mix) {
  if (keys.empty()) return T();
  double t = cyclic ? double(index) / count : (count > 1 ? double(index) / (count - 1) : 0);
  if (!cyclic && t <= keys.front().time) return keys.front().pose;
  if (!cyclic && t >= keys.back().time) return keys.back().pose;
  for (size_t i = 0; i < keys.size(); ++i) {
    bool last = i + 1 == keys.size();
    if (last && !cyclic) break;
    const Keyed<T>& from = keys[i];
    const Keyed<T>& to = last ? keys.front() : keys[i + 1];
    double end = last ? to.time + 1 : to.time;
    if (t >= from.time - 1e-9 && t <= end + 1e-9) {
      double span = end - from.time;
      double u = span > 1e-9 ? (t - from.time) / span : 1;
      return mix(from.pose, to.pose, easeInOut(u < 0 ? 0 : u > 1 ? 1 : u));
    }
  }
  return keys.back().pose;
}

using Key = Keyed<Pose>;
Pose sampleKeys(const std::vector<Key>& keys, int index, int count, bool cyclic);
// The pose moved by `offset`: hips, feet, hands and weapon.
Pose shifted(Pose pose, Vec2 offset);

// A foot through one stride at `phase` (0 … 1): planted and sliding back over the first
// half, lifted and swung forward over the second. Returns the ankle; `toe` gets its pitch.
Vec2 strideFoot(double phase, double stride, double lift, double ankle, double& toe);
// Both feet through a stride around x = `centre`: the near foot at `phase`, the far foot half a
// stride behind it.
void strideFeet(Pose& pose, double phase, double stride, double lift, double centre);

}  // namespace assetgen
