/*
 * Gives the victory stages their shared behaviour: score display, leaving, skipping, and playing
 * the rest out when the application quits. A skip swaps in the fake pools, hides the board and
 * makes RunSteps take many fixed steps a frame through the stage's own RunOneUpdate. Quitting uses
 * the same path, but drives the stages in a loop until one of them shows a state outside the
 * sequence.
 */
#include "screens/victory/PreWinState.h"

#include "board/Constants.h"
#include "board/GameContext.h"
#include "common/DebugExt.h"
#include "common/InterfaceExt.h"
#include "data/GameData.h"
#include "engine/scene/SceneObject.h"
#include "screens/level/GameMenuBinding.h"
#include "screens/level/LevelScreens.h"
#include "screens/victory/WinGameState.h"
#include "shell/MainModel.h"

namespace thicket {

using namespace LevelScreens;

PreWinState::PreWinState(GameContextPtr context)
    : context(std::move(context))
{
}

bool PreWinState::ResetEnvironment()
{
    // Only a warning: the quit goes ahead with the score as it stands.
    if (!IsScoreFinal())
        DebugExt::LogWarning("Resetting environment when the final score is not fully calculated");
    QuitToMainMenu(context);
    return true;
}

// The goals are met, so the level is won however the game ends. The rest of the sequence plays out at once, unseen, as
// a skip would play it, so that the moves left still score; the win screen then gives what the win gives.
void PreWinState::OnApplicationQuit()
{
    DebugExt::Log("The game ends in the victory sequence: the rest is played out unseen, and the win is kept");
    StartSkipping();
    // The shared pointer keeps the running stage alive while its own Update replaces it, and
    // allows the comparison with the current state afterwards.
    GameStatePtr stage = shared_from_this();
    int frames = 0; // of this stage
    while (stage && stage->IsPreWinState()) {
        // The limit applies to each stage anew. A stage that takes a single step a frame gets 1000
        // / 60, about 16.7 seconds, of game time; the banner's 3.25 seconds need about 195 frames.
        if (frames++ == MaxSkippingFrames) {
            DebugExt::LogWarning("Reached maximum update count while skipping effects",
                                 DebugErrorCode::PreWinWaitAllGameStateReachedMaxUpdates);
            Show<WinGameState>(context, true);
            return;
        }
        stage->Update(SkipStepTime);
        if (MainModel::Instance().State() == stage)
            continue;
        stage = MainModel::Instance().State();
        frames = 0;
        // The banner stage creates its successor with skipping off, so every new stage has to be
        // told. The cast gives null once the sequence is over.
        if (auto* next = dynamic_cast<PreWinState*>(stage.get()))
            next->StartSkipping();
    }
}

void PreWinState::StartSkipping()
{
    context->SwitchToFakePools();
}

bool PreWinState::IsAnythingInProgress() const
{
    return context->IsAnythingInProgress();
}

bool PreWinState::IsAnythingCausalInProgress() const
{
    return context->IsAnythingCausalInProgress();
}

void PreWinState::UpdateScore(float deltaTime) const
{
    GameMenu().UpdateScore(context->CurrentLevel(), context->CurrentGame().Score, false, deltaTime);
}

SkippablePreWinState::SkippablePreWinState(GameContextPtr context, bool isSkippingEffects)
    : PreWinState(std::move(context))
    , isSkippingEffects(isSkippingEffects)
{
}

// HideAllMenus comes first, since it would otherwise hide the panels that are turned on after it.
// A stage created with skipping on starts with its board hidden.
void SkippablePreWinState::PostInitialize()
{
    HideAllMenus();
    GameMenuBinding& menu = GameMenu();
    menu.PanelGameTop->SetActive(true);
    InterfaceExt::SafeOnClick(menu.ButtonSkipFinalEffects, Handler(&SkippablePreWinState::OnSkipClicked));
    ShowOrHideBoard();
}

void SkippablePreWinState::ShowOrHideBoard() const
{
    MainModel& main = MainModel::Instance();
    // The skip panel appears only from SkipFinalEffectsLevelIndex on, and goes away once skipping
    // has begun.
    GameMenu().PanelGameFinalEffects->SetActive(!isSkippingEffects
                                                && context->LevelIndex >= Constants::SkipFinalEffectsLevelIndex);
    main.PlayField->SetActive(!isSkippingEffects);
    main.FlyingObjectivesRoot->SetActive(!isSkippingEffects);
    if (isSkippingEffects)
        context->HideAllPortals();
}

void SkippablePreWinState::OnBack()
{
    OnSkipClicked(nullptr);
}

// A null widget means the back button. Once skipping, further clicks change nothing.
void SkippablePreWinState::OnSkipClicked(engine::SceneObject* widget)
{
    if (isSkippingEffects || !AcceptClickAndStay(widget != nullptr))
        return;
    StartSkipping();
}

void SkippablePreWinState::StartSkipping()
{
    // Set before ShowOrHideBoard, which reads it.
    isSkippingEffects = true;
    PreWinState::StartSkipping();
    ShowOrHideBoard();
}

// While skipping, deltaTime is ignored and up to PreWinSkipUpdates steps of 1/60 second are run,
// so the board moves in even steps whatever the frame rate. A false answer must end the loop, as
// the stage may just have shown its successor.
void SkippablePreWinState::RunSteps(float deltaTime)
{
    if (!isSkippingEffects) {
        RunOneUpdate(deltaTime);
        return;
    }
    for (int step = 0; step < Constants::PreWinSkipUpdates; ++step) {
        if (!RunOneUpdate(SkipStepTime))
            break;
    }
}

} // namespace thicket
