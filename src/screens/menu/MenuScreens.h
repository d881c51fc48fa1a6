#pragma once

#include "board/level/GameLevelModel.h"
#include "screens/level/LevelScreens.h"
#include "screens/map/MapMenuBinding.h"
#include "screens/menu/MainMenuBinding.h"

#include <span>
#include <string>

// Small steps that the title screen, the map and their dialogs have in common.
namespace thicket::MenuScreens {

using LevelScreens::SetState;
using LevelScreens::Show;

MainMenuBinding& MainMenu();
MapMenuBinding& MapMenu();
std::span<const GameLevelModel> Levels();

// Whether the player may start a level.
bool HasLife();
bool IsVideoAvailable();
void TryLoadVideo();
// The controller's button for a screen's main action went down in this frame.
bool WasStartPressed();

std::string HintsText();
// Opens a web address, or a page among the assets, in the browser.
void OpenLink(const std::string& link);

} // namespace thicket::MenuScreens
