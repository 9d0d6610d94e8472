#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/balance/Campaign.h"

// The run as a table for plotting: a row per battle (its attempts together), the columns named
// by the header. Shares are fractions of the hero's hit points (0.25 = a quarter of the bar),
// times are seconds of game time. The rows of one seed come in campaign order, so the rows of
// several seeds, put together in seed order, are sorted by seed and battle.
std::string csvHeader();
// Needs the game's tables loaded (the battles' names and bosses come from them).
std::string csvRows(uint32_t seed, const std::vector<BattleRecord>& records);
// A field as CSV writes it: quoted when it holds a comma, a quote or a line break.
std::string csvField(const std::string& text);
