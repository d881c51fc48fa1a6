#pragma once

#include "data/Enums.h"

namespace thicket {

class MovementDetector;
enum class TutorialActionType;
struct GameLevelModel;
struct TutorialDescriptor;
struct TutorialStep;

// The board's side of a scripted tutorial: which swap is allowed, which hint is forced and when the script moves on.
// Every level has one; without a tutorial, or past its last step, it allows everything.
class TutorialContext {
public:
    int StepIndex = 0;

    TutorialContext(const GameLevelModel& levelModel, MovementDetector& movementDetector);

    bool IsInTutorial() const;

    // Only while a tutorial runs.
    const TutorialDescriptor& Descriptor() const;
    const TutorialStep& Step() const;

    // Restarts everything that shapes a board from the script's seed, so that its moves are there.
    void StartTutorial();

    // False when no step is left.
    bool SetupTutorialStep();

    bool IsTutorialSwapAllowed(int x1, int y1, int x2, int y2) const;
    bool IsFreeBooster(BoosterType boosterType) const;
    bool IsHintBlocked() const;

    void OnSwapCompleted();
    void OnScreenTap();
    void OnBoosterBegin();
    void OnBoosterActivated(BoosterType boosterType);

private:
    bool IsWaitingFor(TutorialActionType action) const;
    bool IsWaitingForFreeSwap() const;
    void AdvanceOn(TutorialActionType action);
    void ForceHint();

    const TutorialDescriptor* descriptor = nullptr;
    MovementDetector& movementDetector;
};

} // namespace thicket
