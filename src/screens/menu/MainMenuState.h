#pragma once

#include "screens/GameState.h"

namespace thicket {

// The title screen. Play takes a new player straight into the first level, and everybody else to the map.
class MainMenuState final : public GameState {
public:
    void PostInitialize() override;
    void Update(float deltaTime) override;
    void OnBack() override;
    bool IsInterruptAllowed() const override { return true; }

private:
    void BindButtons();
    static void UpdateInterface();

    void OnPlayClicked();
    void OnSettingsClicked();
    void OnSoundClicked();
    void OnMusicClicked();
    void OnHintsClicked();
    void OnPrivacyClicked();
    static void OnAdsClicked();
    static void OnRateClicked();
};

} // namespace thicket
