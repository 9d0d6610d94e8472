#pragma once
// Which way each picture is drawn; the game mirrors it to face the other way.

namespace rules {

// Enemies face left, toward a hero coming from the left, except the tribesman (7) and the
// engines and big kinds 12 … 17, whose artwork faces right: the game mirrors them at creation.
constexpr bool enemyArtFacesRight(int kind) { return kind == 7 || (kind >= 12 && kind <= 17); }

// The hero is drawn facing left; the battle mirrors him whenever he faces right.
constexpr bool kHeroArtFacesRight = false;

// Effects point forward to the right; an attack to the left mirrors its effect.
constexpr bool kEffectArtFacesRight = true;

}  // namespace rules
