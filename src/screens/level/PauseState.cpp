/*
 * Holds the pause screen and its two questions, whether to quit and whether to restart. All three
 * carry the same four values from one to the next, among them the state to resume, so the player
 * can go back and forth without losing the level. Each sets the time scale to 0 when it opens, and
 * it goes back to 1 only on resuming or in LeaveFor.
 */
#include "screens/level/PauseState.h"

#include "board/GameContext.h"
#include "board/input/InputController.h"
#include "common/DebugExt.h"
#include "common/InterfaceExt.h"
#include "common/Localization.h"
#include "data/PlayerData.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "screens/level/GameMenuBinding.h"
#include "screens/level/LevelScreens.h"
#include "screens/level/QuitState.h"
#include "screens/level/StartPlayingState.h"
#include "screens/map/MapPrepareGameState.h"
#include "shell/MainModel.h"

namespace thicket {

using namespace LevelScreens;
using InterfaceExt::SafeOnClick;

FrozenLevelState::FrozenLevelState(GameContextPtr context, InputControllerPtr input, GameStatePtr resumeState,
                                   bool deleteSaveGame)
    : context(std::move(context))
    , input(std::move(input))
    , resumeState(std::move(resumeState))
    , deleteSaveGame(deleteSaveGame)
{
}

template <class State>
void FrozenLevelState::SwitchTo()
{
    // Works for a state whose constructor takes these four arguments in this order. The time scale
    // is left at 0, as the level stays frozen between these screens.
    Show<State>(context, input, resumeState, deleteSaveGame);
}

void FrozenLevelState::LeaveFor(GameStatePtr nextState)
{
    // Time has to run again before the level is left, or the next screen would start with the
    // scale at 0.
    engine::Time::SetTimeScale(1);
    // Settles the life at stake without taking one, so a caller that owes a life takes it first,
    // as OnQuitYesClicked does.
    context->Player.RemoveLifeOnStart = false;
    Show<QuitState>(context, std::move(nextState), true);
}

void PauseState::PostInitialize()
{
    HideAllMenus();
    engine::SceneObject& flyingObjectives = *MainModel::Instance().FlyingObjectivesRoot;
    // Read before the objects are hidden. In the other order it would hold false each time, and
    // Destroy would leave them hidden after the pause.
    flyingObjectivesRootActive = flyingObjectives.IsActiveSelf();
    flyingObjectives.SetActive(false);

    GameMenuBinding& menu = GameMenu();
    menu.PanelPause->SetActive(true);
    SafeOnClick(menu.ButtonPauseResume, Handler(&PauseState::OnResumeClicked));
    SafeOnClick(menu.ButtonPauseClose, Handler(&PauseState::OnResumeClicked));
    SafeOnClick(menu.ButtonPauseQuit, Handler(&PauseState::OnQuitClicked));
    SafeOnClick(menu.ButtonSound, Handler(&PauseState::OnSoundClicked));
    SafeOnClick(menu.ButtonMusic, Handler(&PauseState::OnMusicClicked));
    menu.ButtonPauseRestart->SetObjectActive(false);
    UpdateInterface();

    input->ResetAllInputStates(*context);
    context->SaveGame(false);
    engine::Time::SetTimeScale(0);
}

void PauseState::Update(float)
{
    // The controller button resumes the level, whereas Back leads towards quitting.
    if (engine::Input::Current().WasPressed(engine::Key::ControllerButton7))
        OnResumeClicked(nullptr);
}

void PauseState::Destroy()
{
    MainModel::Instance().FlyingObjectivesRoot->SetActive(flyingObjectivesRootActive);
}

void PauseState::OnBack()
{
    // On a level not yet won, Back opens the quit question, and Back there returns to the pause:
    // two presses end up where they began.
    OnQuitClicked(nullptr);
}

void PauseState::OnResumeClicked(engine::SceneObject* widget)
{
    if (!AcceptClick(widget != nullptr))
        return;
    engine::Time::SetTimeScale(1);
    // Hands back the very state object that was paused, not a new one.
    SetState(resumeState);
}

void PauseState::OnQuitClicked(engine::SceneObject* widget)
{
    if (!AcceptClick(widget != nullptr))
        return;
    // A level that is already won is left without a question, and without losing a life.
    if (resumeState->IsPreWinState())
        LeaveFor(std::make_shared<MapPrepareGameState>(false));
    else
        SwitchTo<QuitConfirmState>();
}

void PauseState::OnRestartClicked(engine::SceneObject* widget)
{
    if (AcceptClick(widget != nullptr))
        SwitchTo<RestartConfirmState>();
}

void PauseState::OnSoundClicked()
{
    // The player stays on this screen, so only the switches are redrawn, and only if FlipSwitch
    // reports true.
    if (FlipSwitch(context->Player.SoundOn))
        UpdateInterface();
}

void PauseState::OnMusicClicked()
{
    if (FlipSwitch(context->Player.MusicOn))
        UpdateInterface();
}

void PauseState::UpdateInterface() const
{
    const PlayerData& player = context->Player;
    GameMenuBinding& menu = GameMenu();
    ShowSwitch(*menu.ButtonSoundOn, *menu.ButtonSoundOff, player.SoundOn);
    ShowSwitch(*menu.ButtonMusicOn, *menu.ButtonMusicOff, player.MusicOn);
}

void QuitConfirmState::PostInitialize()
{
    HideAllMenus();
    GameMenuBinding& menu = GameMenu();
    menu.PanelQuit->SetActive(true);
    SafeOnClick(menu.ButtonQuitNo, Handler(&QuitConfirmState::OnQuitNoClicked));
    SafeOnClick(menu.ButtonQuitClose, Handler(&QuitConfirmState::OnQuitNoClicked));
    SafeOnClick(menu.ButtonQuitYes, Handler(&QuitConfirmState::OnQuitYesClicked));

    // Decides both the mark for the lost life and the wording, so that the two agree on whether
    // quitting costs anything.
    const bool endless = HasEndlessLives();
    menu.ButtonQuitYesMinusLife->SetActive(!endless);
    menu.LabelQuitConfirmInfo->SetText(
        Localization::Get(endless ? "Restart Info Small Endless Life" : "Restart Info Small"));

    input->ResetAllInputStates(*context);
    engine::Time::SetTimeScale(0);
}

void QuitConfirmState::OnBack()
{
    OnQuitNoClicked(nullptr);
}

void QuitConfirmState::OnQuitNoClicked(engine::SceneObject* widget)
{
    if (AcceptClick(widget != nullptr))
        SwitchTo<PauseState>();
}

void QuitConfirmState::OnQuitYesClicked(engine::SceneObject* widget)
{
    if (!AcceptClick(widget != nullptr))
        return;
    // ConsumeLife is not called at all while lives are endless. If it fails, that is logged and
    // the player may still leave.
    if (!HasEndlessLives() && !ConsumeLife()) {
        DebugExt::LogError("Failed to consume a life, when quitting the game",
                           DebugErrorCode::QuitConfirmStateFailedConsumeLife);
    }
    // Done only when quitting an unfinished level; leaving one that is already won skips it.
    RenewMapOffer();
    LeaveFor(std::make_shared<MapPrepareGameState>(false));
}

void RestartConfirmState::PostInitialize()
{
    HideAllMenus();
    GameMenuBinding& menu = GameMenu();
    menu.PanelRestart->SetActive(true);
    SafeOnClick(menu.ButtonRestartNo, Handler(&RestartConfirmState::OnRestartNoClicked));
    SafeOnClick(menu.ButtonRestartClose, Handler(&RestartConfirmState::OnRestartNoClicked));
    SafeOnClick(menu.ButtonRestartYes, Handler(&RestartConfirmState::OnRestartYesClicked));
    input->ResetAllInputStates(*context);
    engine::Time::SetTimeScale(0);
}

void RestartConfirmState::OnBack()
{
    OnRestartNoClicked(nullptr);
}

void RestartConfirmState::OnRestartNoClicked(engine::SceneObject* widget)
{
    if (AcceptClick(widget != nullptr))
        SwitchTo<PauseState>();
}

void RestartConfirmState::OnRestartYesClicked(engine::SceneObject* widget)
{
    // The restart leaves through QuitState like any other exit, with a fresh start of the same
    // level index as the state that follows.
    if (AcceptClick(widget != nullptr))
        LeaveFor(std::make_shared<StartPlayingState>(context->LevelIndex, false, BoosterType::None));
}

} // namespace thicket
