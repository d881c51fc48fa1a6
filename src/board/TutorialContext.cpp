/*
 * Tracks the current step of a level's tutorial and moves on when the action that the step waits
 * for arrives. Allowed swaps, free boosters and the hold on hints are all answered from that
 * state. Without a tutorial, or once StepIndex has passed the last step, IsInTutorial is false and
 * the limits are lifted. Forced hints go to the movement detector, which asks IsHintBlocked before
 * it offers help of its own.
 */
#include "board/TutorialContext.h"

#include "board/MovementDetector.h"
#include "board/level/GameLevelModel.h"
#include "board/level/TutorialDescriptor.h"
#include "common/Rnd.h"
#include "effects/ButterflyController.h"
#include "effects/HypercolorProjectileController.h"
#include "shell/MainModel.h"

#include <stdexcept>

namespace thicket {

TutorialContext::TutorialContext(const GameLevelModel& levelModel, MovementDetector& movementDetector)
    : movementDetector(movementDetector)
{
    const auto& tutorials = MainModel::Instance().MapTutorials;
    if (const auto found = tutorials.find(levelModel.TutorialId); levelModel.IsTutorial() && found != tutorials.end())
        descriptor = found->second;
}

bool TutorialContext::IsInTutorial() const
{
    return descriptor && StepIndex < std::ssize(descriptor->Steps);
}

const TutorialDescriptor& TutorialContext::Descriptor() const
{
    if (!descriptor)
        throw std::logic_error("The level has no tutorial");
    return *descriptor;
}

// Callers check IsInTutorial first, as the lookup throws past the last step.
const TutorialStep& TutorialContext::Step() const
{
    return Descriptor().Steps.at(StepIndex);
}

void TutorialContext::StartTutorial()
{
    if (!descriptor)
        return;
    // The fixed seed and the resets give the tutorial the same starting point on each run.
    Rnd::SetSeed(descriptor->RandomSeed, false);
    ButterflyController::ResetPropTypeOrderGroup();
    ButterflyController::ResetOrbits();
    HypercolorProjectileController::ResetLineActivation();
    StepIndex = 0;
}

// True means that a tutorial is running, whether or not a hint was forced.
bool TutorialContext::SetupTutorialStep()
{
    if (!IsInTutorial())
        return false;
    // A free swap is shown only once its booster has been pressed.
    if (Step().LimitMovement && !IsWaitingForFreeSwap())
        ForceHint();
    return true;
}

bool TutorialContext::IsTutorialSwapAllowed(int x1, int y1, int x2, int y2) const
{
    return !IsInTutorial() || Step().IsMovementAllowed(x1, y1, x2, y2);
}

bool TutorialContext::IsFreeBooster(BoosterType boosterType) const
{
    return IsInTutorial() && descriptor->Booster == boosterType;
}

bool TutorialContext::IsHintBlocked() const
{
    if (!IsInTutorial())
        return false;
    if (descriptor->Booster != BoosterType::None && IsWaitingFor(TutorialActionType::NextStepOnBooster))
        return true;
    // With three steps, FullBlock holds hints back at index 0 and 1 but not at 2, while
    // LimitMovement holds them back at any index.
    const bool isLastStep = StepIndex == std::ssize(descriptor->Steps) - 1;
    return Step().LimitMovement || (Step().FullBlock && !isLastStep);
}

void TutorialContext::OnSwapCompleted()
{
    AdvanceOn(TutorialActionType::NextStepOnSwap);
}

void TutorialContext::OnScreenTap()
{
    AdvanceOn(TutorialActionType::NextStepOnTap);
}

void TutorialContext::OnBoosterBegin()
{
    if (IsWaitingForFreeSwap())
        ForceHint();
}

void TutorialContext::OnBoosterActivated(BoosterType)
{
    AdvanceOn(TutorialActionType::NextStepOnBooster);
}

bool TutorialContext::IsWaitingFor(TutorialActionType action) const
{
    return IsInTutorial() && Step().Action == action;
}

bool TutorialContext::IsWaitingForFreeSwap() const
{
    return IsWaitingFor(TutorialActionType::NextStepOnBooster) && descriptor->Booster == BoosterType::FreeSwap;
}

// An action that the step is not waiting for is ignored, and one call moves by a single step at
// most. After the last step nothing is waited for, so StepIndex stops at the number of steps.
void TutorialContext::AdvanceOn(TutorialActionType action)
{
    if (IsWaitingFor(action))
        ++StepIndex;
}

void TutorialContext::ForceHint()
{
    const TutorialStep& step = Step();
    movementDetector.ForceTutorialHint({step.AllowMoveFrom.X, step.AllowMoveFrom.Y},
                                       {step.AllowMoveTo.X, step.AllowMoveTo.Y});
}

} // namespace thicket
