#pragma once
// The sheets of the mounted bosses, drawn rider and beast together (see the roster's rows).
#include "tools/assetgen/characters/EnemySheet.h"

namespace assetgen {

// The warlord on his red horse.
void paintWarlordSheet(const Context& context, int kind, const Fighter& rider, const SheetLayout& layout);
// The southern king on his war elephant.
void paintKingSheet(const Context& context, int kind, const Fighter& king, const SheetLayout& layout);
// The general in his war chariot.
void paintChariotSheet(const Context& context, int kind, const Fighter& driver, const SheetLayout& layout);

}  // namespace assetgen
