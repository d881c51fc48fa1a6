/*
 * Runs a level's tutorial as two alternating states. The setup state plays the board until it is
 * at rest, then asks the tutorial context for the next step: if there is one, the waiting state
 * takes over, otherwise normal play does. The waiting state shows the overlay and watches the
 * context's StepIndex; once that differs from the step it shows, it fades the overlay out and,
 * with the board at rest, hands back to a setup state or to normal play. Both keep updating board
 * and input meanwhile, and both can be paused, each building the state to resume with.
 */
#include "screens/tutorial/TutorialStates.h"

#include "board/GameContext.h"
#include "board/TutorialContext.h"
#include "board/input/InputController.h"
#include "board/level/GameLevelModel.h"
#include "board/level/TutorialDescriptor.h"
#include "common/DebugExt.h"
#include "common/InterfaceExt.h"
#include "effects/boosters/BoosterBinding.h"
#include "effects/boosters/BoosterTools.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/level/ActivateBoosterState.h"
#include "screens/level/LevelScreens.h"
#include "screens/level/PauseState.h"
#include "screens/level/PlayingState.h"
#include "shell/MainModel.h"
#include "shell/MenuBinding.h"

#include <cmath>

namespace thicket {

using namespace LevelScreens;
using engine::Clamp01;
using engine::Color;

namespace {

// The highlight's opacity swings between 0.4 and 0.4 + 0.35 = 0.75.
constexpr float HighlightMinAlpha = 0.4f;
constexpr float HighlightPulse = 0.35f;

TutorialMenuBinding& TutorialMenu()
{
    return MainModel::Instance().Menu->TutorialMenu;
}

} // namespace

void TutorialState::CheckInTutorial() const
{
    if (!context->TutorialContext.IsInTutorial())
        DebugExt::LogError("Switched to a tutorial state while not in a tutorial",
                           DebugErrorCode::TutorialNotInTutorial);
}

void TutorialState::ShowPlayInterface()
{
    input->ResetAllInputStates(*context);
    GameMenu().PanelPause->SetActive(false);
    GameMenu().SetupPlayGameInterface(Handler(&TutorialState::OnPauseClicked));
}

void TutorialState::ShowBoosterCounts() const
{
    BoosterTools::SetupBoosters(GameMenu().Boosters, context->CurrentLevel(), context->LevelIndex);
}

// Returns true once the board is at rest. Missing moves are logged and do not change the result;
// running out of moves is judged only at rest, after the early return.
bool TutorialState::CheckBoard(bool hasMoves) const
{
    const std::string& id = context->CurrentLevel().TutorialId;
    if (!hasMoves)
        DebugExt::LogError("Cannot continue tutorial: " + id, DebugErrorCode::TutorialCantContinue);
    if (context->IsAnythingInProgress())
        return false;
    if (IsOutOfMoves())
        DebugExt::LogError("Ran out of moves in tutorial: " + id, DebugErrorCode::TutorialNoMoves);
    return true;
}

void TutorialState::OnBack()
{
    OnPauseClicked(nullptr);
}

// OnBack passes null and the pause button its widget, which is how AcceptClick learns whether a
// widget was clicked.
void TutorialState::OnPauseClicked(engine::SceneObject* widget)
{
    if (!AcceptClick(widget != nullptr))
        return;
    // The last step may be done while the board still plays it out; there is then no step to come back to.
    GameStatePtr resumeState =
        context->TutorialContext.IsInTutorial() ? MakeResumeState() : std::make_shared<PlayingState>(context, input);
    Show<PauseState>(context, input, std::move(resumeState), false);
}

TutorialSetupStepState::TutorialSetupStepState(GameContextPtr context, InputControllerPtr input)
    : TutorialState(std::move(context), std::move(input))
{
}

// This state keeps no progress of its own, so a new one on the same context continues where it
// stopped.
GameStatePtr TutorialSetupStepState::MakeResumeState() const
{
    return std::make_shared<TutorialSetupStepState>(context, input);
}

void TutorialSetupStepState::PostInitialize()
{
    CheckInTutorial();
    ShowPlayInterface();
    UpdateMovesAndScore(true, 0);
    ShowBoosterCounts();
    // A waiting state leaves the overlay's root active when it goes, so the root is switched off
    // here, along with the effect stage that the step may have used.
    TutorialMenu().HideAll(true);
    MainModel::Instance().Menu->MapMenu.EffectRenderRoot->SetActive(false);
}

void TutorialSetupStepState::Update(float deltaTime)
{
    const bool hasMoves = context->Update(deltaTime, true);
    input->Update(deltaTime, *context);
    UpdateMovesAndScore(false, deltaTime);
    CheckObjectivesAndUpdateInterface();
    if (!CheckBoard(hasMoves))
        return;

    // Reached only with the board at rest, so a step is never set up over pieces still in motion.
    if (context->TutorialContext.SetupTutorialStep())
        Show<TutorialWaitStepState>(context, input);
    else
        Show<PlayingState>(context, input);
}

// The context is read through this-> because the parameter of the same name has already been moved
// from. ShownStep uses currentStep, so that member must stay declared before
// showArrowToObjectives.
TutorialWaitStepState::TutorialWaitStepState(GameContextPtr context, InputControllerPtr input)
    : TutorialState(std::move(context), std::move(input))
    , currentStep(this->context->TutorialContext.StepIndex)
    , showArrowToObjectives(ShownStep().ShowArrowToObjectives)
    , fromPause(false)
{
}

// For coming back from a pause. The step is handed in and not read from the script, which may have
// moved on while the paused state was still fading out.
TutorialWaitStepState::TutorialWaitStepState(GameContextPtr context, InputControllerPtr input, int currentStep,
                                             bool showArrowToObjectives)
    : TutorialState(std::move(context), std::move(input))
    , currentStep(currentStep)
    , showArrowToObjectives(showArrowToObjectives)
    , fromPause(true)
{
}

GameStatePtr TutorialWaitStepState::MakeResumeState() const
{
    return std::make_shared<TutorialWaitStepState>(context, input, currentStep, showArrowToObjectives);
}

// The script's own step moves on, perhaps past its end, while this one is still fading out.
const TutorialStep& TutorialWaitStepState::ShownStep() const
{
    return context->TutorialContext.Descriptor().Steps.at(currentStep);
}

void TutorialWaitStepState::PostInitialize()
{
    CheckInTutorial();
    // A setup state hands over only when the board is at rest, but a pause can come in the middle
    // of a move, so a resumed state is exempt.
    if (!fromPause && context->IsAnythingInProgress())
        DebugExt::LogError("Something is in progress, when waiting for the user", DebugErrorCode::TutorialNotIdle);
    ShowPlayInterface();

    TutorialMenuBinding& overlay = TutorialMenu();
    overlay.SetupInterface(context->TutorialContext.Descriptor(), ShownStep());
    InterfaceExt::SafeOnClick(overlay.FullBlockButton, Handler(&TutorialWaitStepState::OnScreenTap));

    // SetupInterface has just activated the widgets, so they are made transparent before Fade
    // brings them in.
    SetMaskAlpha(0);
    AdjustImageColor(Color::White(0));
    overlay.BottomRoot->SetActive(false);
    overlay.TextBottom->Color = Color::White(0);
    SetupBoosters();
}

void TutorialWaitStepState::SetupBoosters()
{
    ShowBoosterCounts();

    GameMenuBinding& menu = GameMenu();
    engine::SceneObject& arrow = *TutorialMenu().ArrowToBooster;
    const BoosterType taught = context->TutorialContext.Descriptor().Booster;
    // The booster panel appears only if the tutorial teaches a booster and this very step waits
    // for its use; other steps of the same tutorial hide it.
    const bool teachesNow = taught != BoosterType::None && ShownStep().Action == TutorialActionType::NextStepOnBooster;
    menu.PanelGameBooster->SetActive(teachesNow);
    if (!teachesNow) {
        arrow.SetActive(false);
        return;
    }

    // Of the aiming panel only the stand-in buttons are wanted, and they hang from its bottom mask.
    for (engine::SceneObject* mask : menu.InterfaceMask)
        mask->SetActive(false);
    engine::SceneObject& bottomMask = *menu.InterfaceMask.at(GameMenuBinding::MaskBottom);
    bottomMask.SetActive(true);
    // Disabling the image stops the mask from being drawn, while its object stays active for the
    // sake of the buttons under it.
    bottomMask.GetComponent<engine::Image>()->SetEnabled(false);

    for (BoosterBinding& booster : menu.Boosters) {
        ActivateBoosterState::SetupButton(booster, taught, true);
        if (booster.Type != taught)
            continue;
        arrow.SetActive(true);
        // Takes just the x of the button; the arrow keeps the height that the scene gave it.
        arrow.SetWorldPosition({booster.PairButton->Object().WorldPosition().x, arrow.WorldPosition().y});
        InterfaceExt::SafeOnClick(booster.PairButton, Handler(&TutorialWaitStepState::OnBoosterClicked));
    }
}

void TutorialWaitStepState::Update(float deltaTime)
{
    // True in every frame from the step's change until this state leaves. Leaving needs both the
    // fade finished and the board at rest, whichever comes last. The return after MoveOn keeps
    // this state from updating the board once it has asked for its successor.
    if (context->TutorialContext.StepIndex != currentStep) {
        isMaskFadingOut = true;
        TutorialMenu().HideAll(false);
        if (fadeOutTime <= 0 && !context->IsAnythingInProgress()) {
            MoveOn();
            return;
        }
    }

    TutorialMenu().KeepMasksFitted(ShownStep());
    Fade(deltaTime);
    UpdateBottomMessage(deltaTime);
    totalTime += deltaTime;
    if (showArrowToObjectives) {
        // Repeats once a second: the pulse is 1 at time 0, falls to 0 at 0.5 and is back at 1 at
        // 1.
        const float pulse = std::abs(std::cos(engine::Pi * totalTime));
        TutorialMenu().ImageObjectivesHighlight->Color = Color::White(HighlightMinAlpha + HighlightPulse * pulse);
    }

    const bool hasMoves = context->Update(deltaTime, true);
    UpdateMovesAndScore(false, deltaTime);
    input->Update(deltaTime, *context);
    CheckObjectivesAndUpdateInterface();
    // Called for its error logs; the result is not needed, as the check of StepIndex above decides
    // when to leave.
    CheckBoard(hasMoves);
}

void TutorialWaitStepState::MoveOn()
{
    ignoreEvents = true;
    if (context->TutorialContext.IsInTutorial())
        Show<TutorialSetupStepState>(context, input);
    else
        Show<PlayingState>(context, input);
}

// Each timer counts down and may overshoot zero in its last frame; Clamp01 then makes the final
// value exactly 1 or 0. With a quarter of MaskFadeInTime left, the message stands at 0.75 and the
// masks at 0.75 of MaskFadeInAlpha.
void TutorialWaitStepState::Fade(float deltaTime)
{
    if (!isMaskFadingOut && fadeInTime > 0) {
        fadeInTime -= deltaTime;
        const float shown = 1 - Clamp01(fadeInTime / MaskFadeInTime);
        SetMaskAlpha(MaskFadeInAlpha * shown);
        AdjustImageColor(Color::White(shown));
    } else if (isMaskFadingOut && fadeOutTime > 0) {
        // The message drops to half its strength at once, and goes with the masks.
        fadeOutTime -= deltaTime;
        const float shown = Clamp01(fadeOutTime / MaskFadeOutTime);
        SetMaskAlpha(MaskFadeInAlpha * shown);
        AdjustImageColor(Color::White(shown / 2));
    }
}

void TutorialWaitStepState::UpdateBottomMessage(float deltaTime)
{
    // The countdown crosses zero once and every later call returns here, so the message is
    // switched on a single time.
    if (showBottomMessageTime <= 0)
        return;
    showBottomMessageTime -= deltaTime;
    if (showBottomMessageTime > 0)
        return;
    // The message's own animation fades it in.
    TutorialMenu().TextBottom->Color = Color::White(0);
    TutorialMenu().BottomRoot->SetActive(TutorialMenuBinding::HasMessage(ShownStep().BottomMessageKey));
}

void TutorialWaitStepState::SetMaskAlpha(float alpha)
{
    for (engine::Image* mask : TutorialMenu().InterfaceMaskImages)
        mask->Color = Color::Black(alpha);
}

void TutorialWaitStepState::AdjustImageColor(Color color)
{
    TutorialMenuBinding& overlay = TutorialMenu();
    overlay.TextTop->Color = color;
    overlay.ImageTop->Color = color;
    overlay.ImageButterflyTop->Color = color;
    overlay.ImageHypercolor->Color = color;
    for (const auto* images : {&overlay.ImagesVertical, &overlay.ImagesHorizontal, &overlay.ImagesExplosion}) {
        for (engine::RawImage* image : *images)
            image->Color = color;
    }
}

void TutorialWaitStepState::OnScreenTap()
{
    // Taps count only after the bottom message's delay, even in a step whose bottom message is
    // blank.
    if (!ignoreEvents && showBottomMessageTime <= 0)
        context->TutorialContext.OnScreenTap();
}

void TutorialWaitStepState::OnBoosterClicked()
{
    // The board is checked first, so a click while it moves never reaches AcceptClickAndStay.
    if (context->IsAnythingInProgress() || !AcceptClickAndStay())
        return;
    for (BoosterBinding& booster : GameMenu().Boosters) {
        if (booster.Type != context->TutorialContext.Descriptor().Booster)
            continue;
        ignoreEvents = true;
        // Passes on a setup state and not a copy of this one, because a setup state asks the
        // script afresh what comes next.
        Show<ActivateBoosterState>(context, input, booster, std::make_shared<TutorialSetupStepState>(context, input),
                                   true);
        return;
    }
}

void TutorialWaitStepState::Destroy()
{
    BasePlayingState::Destroy();
    // The overlay and the booster buttons belong to the shared menu and outlive this state, so
    // handlers bound to it must not stay on them.
    InterfaceExt::RemoveAllListeners(TutorialMenu().FullBlockButton);
    for (const BoosterBinding& booster : GameMenu().Boosters)
        InterfaceExt::RemoveAllListeners(booster.PairButton);
}

} // namespace thicket
