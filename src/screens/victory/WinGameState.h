#pragma once

#include "engine/Forward.h"
#include "screens/GameState.h"
#include "screens/level/LevelHandles.h"

#include <cstdint>

namespace thicket {

// Closes a won level: unlocks the next, awards stars, fills the piggy bank, and leads to the map through the
// pop-ups that are due.
class WinGameState final : public GameState {
public:
    // What a won level leaves in the profile.
    struct Record {
        std::int64_t Score = 0;
        int Stars = 0;
        int OldStars = 0;
        bool IsFirstWin = false;
        bool RewardForWin5 = false;
        int GoldBarsForPig = 0;
        int GoldBarsInPigBefore = 0;
        int GoldBarsPerStar = 1;
    };

    std::int64_t FinalScore = 0;

    WinGameState(GameContextPtr context, bool isSkippingEffects);

    void PostInitialize() override;
    void Destroy() override;
    void OnBack() override;
    void OnApplicationQuit() override;

private:
    // Unlocks the next level, awards the stars of the score, fills the piggy bank for the new ones, grants the fifth
    // level's gold bars, closes the game record with no life at stake, and saves. What the win screen shows follows.
    static Record RecordWin(GameContext& context);

    void StartAnimations(int stars, int oldStars);
    void ShowPigAmount() const;

    // These run on the scene root and stop by themselves when the screen is left.
    engine::Routine ShowStar(int index, float delay, float scaleFrom, float scaleTo, float scaleTime);
    engine::Routine MoveCoinToPig(int index, float delay, float scaleFrom, float scaleTo, float totalTime,
                                  float fadeTime);
    engine::Routine PigWobble(float totalTime);
    void OnCoinLanded();
    bool IsStopped() const { return ignoreEvents || destroyed; }

    // Each grants its reward, if one is due, and answers a pop-up that leads to `next`; otherwise `next` itself.
    GameStatePtr WrapInVote(GameStatePtr next) const;
    GameStatePtr WrapInRewardDailyBooster(GameStatePtr next) const;
    GameStatePtr WrapInRewardWin5(GameStatePtr next) const;
    GameStatePtr WrapInLevelRewards(GameStatePtr next) const;

    void OnContinueClicked(engine::SceneObject* widget);

    GameContextPtr context;
    bool isSkippingEffects;
    bool destroyed = false;
    bool rewardForWin5 = false;
    int goldBarsForPig = 0;
    int goldBarsPigVisual = 0; // rises as each bar lands
    int goldBarsPerStarVisual = 0;
    bool isLastLevelPlayed = false; // this is the level's first win
};

} // namespace thicket
