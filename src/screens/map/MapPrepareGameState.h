#pragma once

#include "engine/Math.h"
#include "screens/GameState.h"

namespace thicket {

// The way into the map from anywhere but its own dialogs. It settles a life that is owed, lets the hidden road lay
// itself out for a frame, and centres it on the current level.
class MapPrepareGameState final : public GameState {
public:
    // From a slot to the tip of the level pointer.
    static constexpr engine::Vec2 PointerAdjustment{0, 50};

    // With `disableFloatingAds` there is no floating offer until another level is unlocked.
    explicit MapPrepareGameState(bool disableFloatingAds);

    void PostInitialize() override;
    void Update(float deltaTime) override;
    void OnBack() override;

    // Centres the view on a slot, as far as the road's ends allow, and puts the pointer there.
    static void UpdateScrollPosition(int activeButtonIndex);
    static void PlaceLevelPointer(int activeButtonIndex);

private:
    bool disableFloatingAds;
    int centerOnButtonDelay = 1;
    int activeButtonIndex = -1;
};

} // namespace thicket
