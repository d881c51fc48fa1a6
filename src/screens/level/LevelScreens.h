#pragma once

#include "screens/level/LevelHandles.h"

#include <memory>
#include <utility>

namespace thicket {

class GameMenuBinding;
class GameState;

// Small steps that the screens of a level have in common.
namespace LevelScreens {

GameMenuBinding& GameMenu();
void HideAllMenus();

// Hides the play fields and all that floats over them. The context is null outside a level.
void HideBoard(GameContext* context);

// Leaves the level for the title screen.
void QuitToMainMenu(GameContextPtr context);

bool HasEndlessLives();
// False when there is no life to take.
bool ConsumeLife();
// The level in play holds a life at stake until a screen settles it: should the game be closed, the map takes it.
void PutLifeAtStake();
// A level that was given up earns the player another look at the map's floating offer.
void RenewMapOffer();

void SetState(std::shared_ptr<GameState> state);

template <class State, class... Args>
void Show(Args&&... args)
{
    SetState(std::make_shared<State>(std::forward<Args>(args)...));
}

} // namespace LevelScreens

} // namespace thicket
