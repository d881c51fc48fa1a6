/*
 * Declares the state for one level, named by its index, that stands between the map and play.
 * MapGameState::StartLevel builds it through Over and either enters it at once or, when the player
 * has no life, hands it to the shop as a state to follow.
 */
#pragma once

#include "data/Enums.h"
#include "engine/Forward.h"
#include "screens/GameState.h"
#include "screens/map/LivesTimerWatch.h"
#include "screens/map/MapVisit.h"

#include <optional>
#include <span>

namespace thicket {

// Only references and a span in a declaration use these types here, so forward declarations are
// enough; holding one by value would need its header.
class BoosterBinding;
class GameStyleModel;
class ObjectiveBinding;
class ObjectiveList;
struct GameLevelModel;

// The panel before a level: its objectives, the boosters to take along, and the choice to watch a video for one more.
class LevelBriefingState final : public GameState {
public:
    // `activateBooster` is the one that the player has just been shopping for.
    LevelBriefingState(int levelIndex, bool restoreAllowed, std::optional<int> activeButtonIndex,
                       BoosterType activateBooster, bool floatingAdsEnabled, float floatingAdsPosition,
                       bool rewardAdsError);

    // Builds the state without entering it, so the caller can pass the result to SetState or keep
    // it as another state's follow-up.
    static GameStatePtr Over(const MapVisit& map, int levelIndex, bool restoreAllowed,
                             BoosterType activateBooster = BoosterType::None, bool rewardAdsError = false);

    void PostInitialize() override;
    void Update(float deltaTime) override;
    void Destroy() override;
    void OnBack() override;
    bool ResetEnvironment() override;

    // Static, so it needs no briefing to exist. The span does not own its slots, which must
    // outlive the call.
    static void InitializeObjectives(const GameStyleModel& style, const ObjectiveList& objectives,
                                     std::span<const ObjectiveBinding> slots, const engine::Sprite* butterflySprite);

private:
    const GameLevelModel& Level() const;
    bool IsHard() const;
    bool IsAdsRewardAllowed() const;
    bool IsSkippedByTutorial() const;
    void SetUpPlayButtons();
    void RefreshBoosters();
    void UpdateBriefingHint() const;

    void OnBoosterClicked(BoosterBinding& booster, bool isDisallowed);
    void OnPlayClicked();
    void OnPlayWithAdsClicked();
    void OnCloseClicked(engine::SceneObject* widget);

    // Counted from zero into the list of levels, so it is not the level's LevelNumber.
    int levelIndex;
    bool restoreAllowed;
    // Held by value, because callers such as StartLevel pass a temporary.
    MapVisit map;
    [[maybe_unused]] BoosterType activateBooster;
    bool rewardAdsError;
    int visibleSeconds = 0;
    LivesTimerWatch livesTimer;
    bool adsRewardAllowed = false;
};

} // namespace thicket
