#pragma once

#include "engine/Forward.h"
#include "screens/GameState.h"
#include "screens/level/LevelHandles.h"

namespace thicket {

// A screen that holds a level frozen and knows how to go back to it.
class FrozenLevelState : public GameState {
public:
    FrozenLevelState(GameContextPtr context, InputControllerPtr input, GameStatePtr resumeState, bool deleteSaveGame);

protected:
    // Goes to another screen over the same frozen level.
    template <class State>
    void SwitchTo();

    // Leaves the level for good; its life is settled, so the map will not take one.
    void LeaveFor(GameStatePtr nextState);

    GameContextPtr context;
    InputControllerPtr input;
    GameStatePtr resumeState;
    bool deleteSaveGame;
};

// The pause panel: resume, quit, and the sound and music switches.
class PauseState final : public FrozenLevelState {
public:
    using FrozenLevelState::FrozenLevelState;

    void PostInitialize() override;
    void Update(float deltaTime) override;
    void Destroy() override;
    void OnBack() override;

    // The panel hides its restart button, so players never get here.
    void OnRestartClicked(engine::SceneObject* widget);

private:
    void OnResumeClicked(engine::SceneObject* widget);
    void OnQuitClicked(engine::SceneObject* widget);
    void OnSoundClicked();
    void OnMusicClicked();
    void UpdateInterface() const;

    bool flyingObjectivesRootActive = false;
};

// Asks before quitting, which costs a life.
class QuitConfirmState final : public FrozenLevelState {
public:
    using FrozenLevelState::FrozenLevelState;

    void PostInitialize() override;
    void OnBack() override;

private:
    void OnQuitYesClicked(engine::SceneObject* widget);
    void OnQuitNoClicked(engine::SceneObject* widget);
};

// Asks before starting the level again, which is free.
class RestartConfirmState final : public FrozenLevelState {
public:
    using FrozenLevelState::FrozenLevelState;

    void PostInitialize() override;
    void OnBack() override;

private:
    void OnRestartYesClicked(engine::SceneObject* widget);
    void OnRestartNoClicked(engine::SceneObject* widget);
};

} // namespace thicket
