#pragma once

#include "engine/Forward.h"
#include "screens/GameState.h"
#include "screens/level/LevelHandles.h"

namespace thicket {

// A stage of the victory sequence. The level is won and takes no more touches, but its board still runs and scores.
class PreWinState : public GameState {
public:
    bool ResetEnvironment() override;
    bool IsAnythingInProgress() const override;
    bool IsAnythingCausalInProgress() const override;
    GameContext* GetGameContext() const override { return context.get(); }
    bool IsPreWinState() const override { return true; }
    void OnApplicationQuit() override;

protected:
    static constexpr float SkipStepTime = 1.0f / 60.0f;
    // Skipping gives up on a board that does not come to rest after so many frames.
    static constexpr int MaxSkippingFrames = 1000;

    explicit PreWinState(GameContextPtr context);

    virtual bool IsScoreFinal() const { return false; }
    void UpdateScore(float deltaTime) const;

    // From here on the stage runs unseen and unheard.
    virtual void StartSkipping();

    GameContextPtr context;
};

// A stage that the player may skip. The board then runs on unseen and unheard, many steps a frame, so that the score
// is still earned by the ordinary rules.
class SkippablePreWinState : public PreWinState {
public:
    void PostInitialize() override;
    void OnBack() override;

protected:
    SkippablePreWinState(GameContextPtr context, bool isSkippingEffects);

    // One step of the stage; false when there are no more for this frame.
    virtual bool RunOneUpdate(float deltaTime) = 0;

    // One step, or a frame's worth of them while skipping.
    void RunSteps(float deltaTime);

    void StartSkipping() override;

    bool isSkippingEffects;

private:
    void OnSkipClicked(engine::SceneObject* widget);
    void ShowOrHideBoard() const;
};

} // namespace thicket
