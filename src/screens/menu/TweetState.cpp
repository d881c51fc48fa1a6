/*
 * Logs the submit status and, when signing in is cancelled or the player goes back, shows a new
 * main menu.
 */
#include "screens/menu/TweetState.h"

#include "common/DebugExt.h"
#include "screens/menu/MainMenuState.h"
#include "screens/menu/MenuScreens.h"

namespace thicket {

void TweetState::SetSubmitStatus(bool enabled)
{
    DebugExt::Log(enabled ? "Submit: True" : "Submit: False");
}

void TweetState::OnAuthCancel()
{
    if (AcceptClick(false))
        MenuScreens::Show<MainMenuState>();
}

} // namespace thicket
