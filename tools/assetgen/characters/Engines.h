#pragma once
// The sheets of the siege engines, drawn with the crew's master working them (see the
// roster's rows).
#include "tools/assetgen/characters/EnemySheet.h"

namespace assetgen {

void paintThrowerSheet(const Context& context, int kind, const Fighter& engineer, const SheetLayout& layout);
void paintFireCartSheet(const Context& context, int kind, const Fighter& master, const SheetLayout& layout);

}  // namespace assetgen
