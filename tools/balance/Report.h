#pragma once
#include <string>
#include <vector>

#include "rules/Combat.h"
#include "tools/balance/Campaign.h"

// The run as Markdown: a row per battle, a summary per band of eight battles, and for the last
// battle of each band how many hits the hero needs for each kind met in the band and how many
// of its blows it survives, from the stat rules with the hero as it entered that battle (the
// kinds that shoot, whose hits his magic defence meets, told by `shooters`).
std::string battleTable(const std::vector<BattleRecord>& records);
std::string bandSummary(const std::vector<BattleRecord>& records);
std::string fightTable(const std::vector<BattleRecord>& records, const rules::Shooters& shooters = rules::shooters());
// Where the ingots went: the shop's items and money packs bought before each battle.
std::string shopping(const std::vector<BattleRecord>& records);
