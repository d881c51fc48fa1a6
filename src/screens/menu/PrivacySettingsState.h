#pragma once

#include "engine/Forward.h"
#include "screens/GameState.h"

namespace thicket {

// The analytics switch, the links to the privacy pages, and the way to have collected data deleted.
class PrivacySettingsState final : public GameState {
public:
    explicit PrivacySettingsState(GameStatePtr nextState);

    void PostInitialize() override;
    void Destroy() override;
    void OnBack() override;

private:
    void OnAnalyticsToggle();
    void OnPrivacyClicked();
    void OnTessaroPrivacyClicked();
    void OnDeleteClicked();
    void OnCloseClicked(engine::SceneObject* widget);

    GameStatePtr nextState;
};

// Asks whether to delete the analytics data collected so far. Deleting also switches analytics off.
class PrivacySettingsDeleteState final : public GameState {
public:
    explicit PrivacySettingsDeleteState(GameStatePtr nextState);

    void PostInitialize() override;
    void Destroy() override;
    void OnBack() override;

private:
    void OnTessaroPrivacyClicked();
    void OnDeleteClicked();
    void OnCloseClicked(engine::SceneObject* widget);

    GameStatePtr nextState;
};

} // namespace thicket
