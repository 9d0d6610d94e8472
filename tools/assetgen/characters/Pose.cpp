/*
 * Turns poses, given as target points and angles, into joint positions, and blends poses over
 * time. sampleKeys mixes keys through mixPoses; solvePose then places spine, legs and arms,
 * calling reach for each limb. strideFeet supplies foot targets for a walking or running cycle. No
 * state is kept between calls.
 */
#include "tools/assetgen/characters/Pose.h"

#include <algorithm>

#include "tools/assetgen/common/Paint.h"

namespace assetgen {

// Solves a two-bone limb by the law of cosines: bones of 10 and 10 with the target 10 away give a
// cosine of 0.5, so the joint sits 60 degrees off the line to the target. A target out of range is
// approached along that line, so end can miss it. On a limb pointing down, bendLeft puts the joint
// toward positive x.
Vec2 reach(Vec2 root, Vec2 target, double first, double second, bool bendLeft, Vec2& end) {
  Vec2 d = target - root;
  double dist = length(d);
  double direction = dist > 1e-9 ? angleOf(d) : -kPi / 2;
  // Keep a hint of bend even at full stretch so a straight limb never snaps through.
  dist = std::clamp(dist, std::fabs(first - second) + 0.5, (first + second) * 0.995);
  double cosine = (first * first + dist * dist - second * second) / (2 * first * dist);
  double spread = std::acos(std::clamp(cosine, -1.0, 1.0));
  Vec2 joint = root + polar(direction + (bendLeft ? spread : -spread), first);
  end = joint + polar(angleOf(root + polar(direction, dist) - joint), second);
  return joint;
}

Skeleton solvePose(const Build& b, const Pose& p, const Grip& grip) {
  Skeleton s;
  s.hip = p.hip;
  s.torsoAngle = kPi / 2 - p.lean;
  s.neck = p.hip + polar(s.torsoAngle, b.torso);
  s.headAngle = s.torsoAngle - p.headTilt;
  s.head = s.neck + polar(s.headAngle, b.neck + b.headRadius * 0.9);
  Vec2 across = polar(s.torsoAngle - kPi / 2, 1);  // forward, square to the spine
  Vec2 shoulderBase = s.neck - polar(s.torsoAngle, b.headRadius * 0.35);
  s.shoulder[kNear] = shoulderBase + across * (b.shoulderSpread * 0.5);
  s.shoulder[kFar] = shoulderBase - across * (b.shoulderSpread * 0.5);
  s.hipJoint[kNear] = p.hip + across * (b.hipSpread * 0.5);
  s.hipJoint[kFar] = p.hip - across * (b.hipSpread * 0.5);

  // Legs: knees bend forward.
  const Vec2 feet[2] = {p.footNear, p.footFar};
  for (int i = 0; i < 2; ++i) s.knee[i] = reach(s.hipJoint[i], feet[i], b.thigh, b.shin, true, s.ankle[i]);
  s.toe[kNear] = p.toeNear;
  s.toe[kFar] = p.toeFar;

  // The near hand takes the weapon's grip; the weapon follows the hand if the arm falls short.
  Vec2 nearTarget = lerp(p.handNear, p.weaponAt, std::clamp(p.nearOnWeapon, 0.0, 1.0));
  s.elbow[kNear] = reach(s.shoulder[kNear], nearTarget, b.upperArm, b.foreArm, false, s.wrist[kNear]);
  s.weaponAngle = p.weaponAngle;
  // Has to follow the near arm and precede the far one, whose grip is measured from this point.
  s.weaponAt = p.nearOnWeapon > 0.5 ? s.wrist[kNear] : p.weaponAt;
  Vec2 farGrip = s.weaponAt + polar(s.weaponAngle, grip.farGrip);
  Vec2 farTarget = lerp(p.handFar, farGrip, std::clamp(p.farOnWeapon, 0.0, 1.0));
  s.elbow[kFar] = reach(s.shoulder[kFar], farTarget, b.upperArm, b.foreArm, false, s.wrist[kFar]);
  if (p.nearOnWeapon <= 0.5 && p.farOnWeapon > 0.5) {
    s.weaponAt = s.wrist[kFar] - polar(s.weaponAngle, grip.farGrip);  // held in the far hand alone
  }
  return s;
}

namespace {
// Angles blend as plain numbers without wrapping: halfway from 2.5 to -0.5 is 1.0, so a blade
// swings through the front.
double mixValue(double a, double b, double t) { return a + (b - a) * t; }
}  // namespace

// Fills a fresh Pose field by field, so a field added to Pose must be added here or blending loses
// it. weaponBehind cannot be mixed and switches at t 0.5.
Pose mixPoses(const Pose& a, const Pose& b, double t) {
  Pose r;
  r.hip = lerp(a.hip, b.hip, t);
  r.lean = mixValue(a.lean, b.lean, t);
  r.headTilt = mixValue(a.headTilt, b.headTilt, t);
  r.footNear = lerp(a.footNear, b.footNear, t);
  r.footFar = lerp(a.footFar, b.footFar, t);
  r.toeNear = mixValue(a.toeNear, b.toeNear, t);
  r.toeFar = mixValue(a.toeFar, b.toeFar, t);
  r.handNear = lerp(a.handNear, b.handNear, t);
  r.handFar = lerp(a.handFar, b.handFar, t);
  r.weaponAt = lerp(a.weaponAt, b.weaponAt, t);
  r.weaponAngle = mixValue(a.weaponAngle, b.weaponAngle, t);
  r.nearOnWeapon = mixValue(a.nearOnWeapon, b.nearOnWeapon, t);
  r.farOnWeapon = mixValue(a.farOnWeapon, b.farOnWeapon, t);
  r.weaponBehind = t < 0.5 ? a.weaponBehind : b.weaponBehind;
  r.smearFrom = mixValue(a.smearFrom, b.smearFrom, t);
  r.smear = mixValue(a.smear, b.smear, t);
  r.capeFlow = mixValue(a.capeFlow, b.capeFlow, t);
  r.breath = mixValue(a.breath, b.breath, t);
  r.phase = mixValue(a.phase, b.phase, t);
  return r;
}

double easeInOut(double t) { return t * t * (3 - 2 * t); }

// The foot is planted for the first half of the cycle, sliding from +stride to -stride, and swings
// forward in the second. floor also wraps negative phases: -0.25 becomes 0.75.
Vec2 strideFoot(double phase, double stride, double lift, double ankle, double& toe) {
  double q = phase - std::floor(phase);
  if (q < 0.5) {
    double u = q * 2;
    toe = -0.15 + 0.5 * u;  // heel strike, then rolling onto the toe
    return {stride * (1 - 2 * u), ankle + (u > 0.7 ? (u - 0.7) * lift * 0.3 : 0)};
  }
  double u = (q - 0.5) * 2;
  toe = 0.6 * (1 - u) - 0.1 * u;
  // The last term starts at 0.09 of the lift, the height the planted foot ends on (0.3 * 0.3), so
  // the foot leaves the ground without a jump.
  return {-stride + 2 * stride * easeInOut(u), ankle + lift * std::sin(kPi * u) + lift * 0.09 * (1 - u)};
}

// Half a cycle apart, one foot is planted while the other swings.
void strideFeet(Pose& p, double phase, double stride, double lift, double centre) {
  p.footNear = strideFoot(phase, stride, lift, 4, p.toeNear) + Vec2{centre, 0};
  p.footFar = strideFoot(phase + 0.5, stride, lift, 4, p.toeFar) + Vec2{centre, 0};
}

Pose sampleKeys(const std::vector<Key>& keys, int index, int count, bool cyclic) {
  return sampleKeyed(keys, index, count, cyclic, mixPoses);
}

// Points move together, since one left behind would distort a limb; angles and weights do not
// depend on place.
Pose shifted(Pose p, Vec2 offset) {
  p.hip = p.hip + offset;
  p.footNear = p.footNear + offset;
  p.footFar = p.footFar + offset;
  p.handNear = p.handNear + offset;
  p.handFar = p.handFar + offset;
  p.weaponAt = p.weaponAt + offset;
  return p;
}

}  // namespace assetgen
