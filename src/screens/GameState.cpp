/*
 * Guards the click handlers of a screen and saves the player's switches. One flag, ignoreEvents,
 * decides whether a click is taken: AcceptClick raises it, and nothing here lowers it again.
 */
#include "screens/GameState.h"

#include "data/Persistence.h"
#include "engine/ui/Image.h"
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
    // Raised after the test above, so the first click passes and a second finds it set.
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

bool GameState::ChangeSwitch(bool& setting, bool value) const
{
    if (!AcceptClickAndStay())
        return false;
    SaveSwitch(setting, value);
    return true;
}

void GameState::SaveSwitch(bool& setting, bool value)
{
    setting = value;
    Persistence::SaveOrCarryOn();
}

void GameState::ShowSwitch(engine::Image& iconOn, engine::Image& iconOff, bool isOn)
{
    iconOn.SetEnabled(isOn);
    iconOff.SetEnabled(!isOn);
}

} // namespace thicket
