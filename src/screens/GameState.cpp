#include "screens/GameState.h"

#include "shell/Sounds.h"

namespace thicket {

void GameState::PlayButtonSound()
{
    Sounds::PlaySound("Button", true);
}

bool GameState::AcceptClick(bool withSound)
{
    if (!AcceptClickAndStay(withSound))
        return false;
    ignoreEvents = true;
    return true;
}

bool GameState::AcceptClickAndStay(bool withSound) const
{
    if (ignoreEvents)
        return false;
    if (withSound)
        PlayButtonSound();
    return true;
}

} // namespace thicket
