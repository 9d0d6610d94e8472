#pragma once
// The roster's fighters, shared by their sprite sheets and their portraits.
#include "tools/assetgen/characters/Figure.h"

namespace assetgen {

Fighter heroFighter();
// The fighter of enemy kind 1 … 17: for the mounted kinds and the engines, the rider or the
// crew's master.
Fighter rosterFighter(int kind);

}  // namespace assetgen
