#pragma once

// Sets up the skills as the skills screen lets a player, with the skill points the player level
// gives (a level-up is allowed while the levels spent do not exceed the player level): the four
// open skills that do the most damage for their cooldown go on the bar, learned first when they
// are new, and the points left raise the bar's skills evenly, the lowest first.
void planSkills();

// Damage per second of cooldown of a skill at `level`, in percent of the hero's attack. The
// arrow's hit box does a third, and it usually meets an enemy about once in flight.
double skillRate(int type, int power, int level, int cooldown);
