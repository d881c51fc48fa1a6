#pragma once

#include "engine/Forward.h"
#include "engine/Math.h"
#include "screens/level/BasePlayingState.h"

namespace thicket {

struct TutorialStep;

// What the two screens of a scripted level share. Neither can win or lose it: a script that goes wrong is only logged.
class TutorialState : public BasePlayingState {
public:
    void OnBack() override;

protected:
    using BasePlayingState::BasePlayingState;

    // The screen that a pause returns to.
    virtual GameStatePtr MakeResumeState() const = 0;

    void CheckInTutorial() const;
    void ShowPlayInterface();
    void ShowBoosterCounts() const;

    // Logs a board that the script cannot go on with, and answers whether it is idle.
    bool CheckBoard(bool hasMoves) const;

private:
    void OnPauseClicked(engine::SceneObject* widget);
};

// Lets the board come to rest, then sets up the next step, or hands over to ordinary play after the last.
class TutorialSetupStepState final : public TutorialState {
public:
    TutorialSetupStepState(GameContextPtr context, InputControllerPtr input);

    void PostInitialize() override;
    void Update(float deltaTime) override;

private:
    GameStatePtr MakeResumeState() const override;
};

// Shows a step and runs the board until the player has done what it asks.
class TutorialWaitStepState final : public TutorialState {
public:
    static constexpr float MaskFadeInTime = 0.5f;
    static constexpr float MaskFadeInAlpha = 0.5f;
    static constexpr float MaskFadeOutTime = 0.25f;
    static constexpr float ShowBottomMessageDelay = 1.5f;

    TutorialWaitStepState(GameContextPtr context, InputControllerPtr input);
    // Comes back from a pause.
    TutorialWaitStepState(GameContextPtr context, InputControllerPtr input, int currentStep,
                          bool showArrowToObjectives);

    void PostInitialize() override;
    void Update(float deltaTime) override;
    void Destroy() override;
    // False once the step is done and its overlay is fading.
    bool IsWaitingForPlayer() const { return !isMaskFadingOut; }

private:
    GameStatePtr MakeResumeState() const override;
    const TutorialStep& ShownStep() const;

    void SetupBoosters();
    void Fade(float deltaTime);
    void UpdateBottomMessage(float deltaTime);
    void MoveOn();
    static void SetMaskAlpha(float alpha);
    static void AdjustImageColor(engine::Color color);

    void OnScreenTap();
    void OnBoosterClicked();

    int currentStep;
    float fadeInTime = MaskFadeInTime;
    float showBottomMessageTime = ShowBottomMessageDelay;
    float totalTime = 0;
    float fadeOutTime = MaskFadeOutTime;
    bool isMaskFadingOut = false;
    bool showArrowToObjectives;
    bool fromPause;
};

} // namespace thicket
