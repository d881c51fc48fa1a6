#pragma once

#include "data/Enums.h"

namespace thicket {

class GameContext;

// Puts the boosters that the player brings into a level (chosen, endless or just won) on its new board, and takes
// the chosen ones from the player's stock.
void ApplyBoosters(GameContext& context, BoosterType rewardBooster);

} // namespace thicket
