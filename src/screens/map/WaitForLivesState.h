#pragma once

#include "engine/Forward.h"
#include "screens/GameState.h"
#include "screens/map/LivesTimerWatch.h"
#include "screens/map/MapVisit.h"

#include <optional>

namespace thicket {

// Counts down to the next life, and opens the level's briefing once it has come. No screen leads here: the map sends
// a player without lives to the gold-bar shop instead.
class WaitForLivesState final : public GameState {
public:
    WaitForLivesState(int levelIndex, bool restoreAllowed, std::optional<int> activeButtonIndex,
                      bool floatingAdsEnabled, float floatingAdsPosition);

    void PostInitialize() override;
    void Update(float deltaTime) override;
    void Destroy() override;
    void OnBack() override;

private:
    void ShowLives();
    void OnCloseClicked(engine::SceneObject* widget);

    int levelIndex;
    bool restoreAllowed;
    MapVisit map;
    LivesTimerWatch livesTimer;
};

} // namespace thicket
