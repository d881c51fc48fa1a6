#pragma once

#include "screens/GameState.h"

#include <optional>

namespace thicket {

// What a dialog remembers of the map under it, so that the player finds the map as it was left.
struct MapVisit {
    // Absent when the dialog was not opened from the map.
    std::optional<int> ActiveButtonIndex;
    bool FloatingAdsEnabled = false;
    float FloatingAdsPosition = 0;

    // A new map screen that takes up from here, or without a slot one that starts afresh.
    GameStatePtr Return() const;
};

} // namespace thicket
