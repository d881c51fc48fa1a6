#pragma once

#include "engine/Forward.h"
#include "screens/GameState.h"
#include "screens/map/LivesTimerWatch.h"
#include "screens/map/MapVisit.h"

#include <optional>

namespace thicket {

// Sound, music, hints and the way to the privacy panel, over the map or the title screen.
class SettingsState final : public GameState {
public:
    SettingsState(std::optional<int> activeButtonIndex, bool floatingAdsEnabled, float floatingAdsPosition);
    explicit SettingsState(GameStatePtr nextState);

    void PostInitialize() override;
    void Update(float deltaTime) override;
    void Destroy() override;
    void OnBack() override;

private:
    GameStatePtr ReturnTarget() const { return nextState ? nextState : map.Return(); }
    static void UpdateInterface();

    void OnSoundClicked();
    void OnMusicClicked();
    void OnHintsClicked();
    void OnHintsToggle();
    void OnPrivacyClicked();
    void OnCloseClicked(engine::SceneObject* widget);

    MapVisit map;
    GameStatePtr nextState;
    LivesTimerWatch livesTimer;
};

} // namespace thicket
