#pragma once

#include "engine/Forward.h"
#include "engine/Math.h"
#include "screens/GameState.h"
#include "screens/map/LivesTimerWatch.h"
#include "screens/map/MapVisit.h"

namespace thicket {

// The map: the hub between levels, from which the briefing, the shops and the settings open. Once for each newly
// unlocked level, an offer of a rewarded video floats across it.
class MapGameState final : public GameState {
public:
    // A return button shows when the current level is this many button heights out of view.
    static constexpr int ReturnHeightCount = 8;
    static constexpr float BaseFloatingAdsDelay = 0.25f;
    static constexpr float RetryFloatingAdsDelay = 1.0f;

    MapGameState(int activeButtonIndex, bool floatingAdsEnabled, float floatingAdsPosition);

    void PostInitialize() override;
    void Update(float deltaTime) override;
    void LateUpdate(float deltaTime) override;
    void Destroy() override;
    void OnBack() override;
    bool IsInterruptAllowed() const override { return true; }

    bool IsCurrentSlotBelow() const;
    bool IsCurrentSlotAbove() const;
    // The level that Play opens: the first not yet won, or else the last that is short of three stars.
    static int FindLevel();
    float FloatingAdsPositionY() const;

private:
    MapVisit Visit() const { return {activeButtonIndex, floatingAdsEnabled, floatingAdsPosition}; }
    void BindButtons();
    void BindLevelButtons();
    void UpdateReturnButtons() const;
    void StartLevel(int levelIndex);

    void SetUpFloatingAds();
    void UpdateFloatingAds(float deltaTime);
    void FlyFloatingAds(float deltaTime);
    void TryLaunchFloatingAds();
    void PlaceFloatingAds() const;

    void OnScoll(engine::SceneObject* sender, engine::Vec2 position);
    void OnReturnClicked();
    void OnPlayClicked(engine::SceneObject* widget);
    void OnLevelClicked(int levelIndex);
    void OnBackClicked(engine::SceneObject* widget);
    void OnSettingsClicked();
    void OnAvatarClicked();
    void OnLivesClicked();
    void OnShopClicked();
    void OnFloatingAdsClicked();

    int activeButtonIndex;
    bool floatingAdsEnabled;
    float floatingAdsPosition;
    float floatingAdsDelay = 0;
    LivesTimerWatch livesTimer;
};

} // namespace thicket
