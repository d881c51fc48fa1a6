/*
 * Ends a level in one pass: LeaveLevel saves or drops the game, destroys the board, writes the
 * player data and sets the time scale back to 1, and Update then opens the next screen.
 */
#include "screens/level/QuitState.h"

#include "board/GameContext.h"
#include "data/Persistence.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "shell/MainModel.h"

#include <utility>

namespace thicket {

QuitState::QuitState(GameContextPtr context, GameStatePtr nextState, bool deleteSaveGame)
    : context(std::move(context))
    , nextState(std::move(nextState))
    , deleteSaveGame(deleteSaveGame)
{
}

void QuitState::PostInitialize()
{
    engine::Screen::SetKeepAwake(false);
    context->SwitchToFakePools();
}

void QuitState::Update(float)
{
    LeaveLevel();
    MainModel::Instance().SetState(nextState);
}

void QuitState::LeaveLevel()
{
    // Update and OnApplicationQuit both come here, and a second pass would save and destroy a
    // context already torn down.
    if (std::exchange(hasLeft, true))
        return;
    // Has to come before Destroy, while the context still holds the game.
    if (!deleteSaveGame)
        context->SaveGame(false);
    context->Destroy();

    PlayerData& player = Persistence::Player();
    player.CurrentGame = nullptr;
    if (deleteSaveGame)
        player.SavedGames.Remove(context->LevelId);
    Persistence::SaveOrCarryOn();

    engine::Time::SetTimeScale(1);
}

} // namespace thicket
