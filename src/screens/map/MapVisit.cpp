/*
 * Turns a remembered slot into a MapGameState with the same floating-ad settings, and a missing
 * one into a fresh MapPrepareGameState.
 */
#include "screens/map/MapVisit.h"

#include "screens/map/MapGameState.h"
#include "screens/map/MapPrepareGameState.h"

namespace thicket {

GameStatePtr MapVisit::Return() const
{
    if (!ActiveButtonIndex)
        return std::make_shared<MapPrepareGameState>(false);
    return std::make_shared<MapGameState>(*ActiveButtonIndex, FloatingAdsEnabled, FloatingAdsPosition);
}

} // namespace thicket
