/*
 * Keeps the map visit that the avatar dialog was opened from, so that both choosing and closing
 * can lead back to it.
 */
#pragma once

#include "engine/Forward.h"
#include "screens/GameState.h"
#include "screens/map/LivesTimerWatch.h"
#include "screens/map/MapVisit.h"

#include <optional>

namespace thicket {

// The avatar picker. Touching a face chooses it and closes the picker.
class AvatarMenuState final : public GameState {
public:
    AvatarMenuState(std::optional<int> activeLevelButtonIndex, bool floatingAdsEnabled, float floatingAdsPosition);

    void PostInitialize() override;
    void Update(float deltaTime) override;
    void Destroy() override;
    void OnBack() override;

private:
    void ScrollToCurrentAvatar() const;
    void OnAvatarClicked(int index);
    void OnBackClicked(engine::SceneObject* widget);

    MapVisit map;
    // Index of the current avatar's button, found in PostInitialize; only the scroll position
    // depends on it.
    int activeButtonIndex = 0;
    LivesTimerWatch livesTimer;
};

} // namespace thicket
