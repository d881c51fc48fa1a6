/*
 * Groups the widget sets so that one call reads or hides them all; MainModel owns an instance,
 * through which screens reach their widgets.
 */
#pragma once

#include "screens/level/GameMenuBinding.h"
#include "screens/map/MapMenuBinding.h"
#include "screens/menu/MainMenuBinding.h"
#include "screens/tutorial/TutorialMenuBinding.h"

namespace thicket {

// The widget sets of all screens.
class MenuBinding {
public:
    MainMenuBinding MainMenu;
    GameMenuBinding GameMenu;
    MapMenuBinding MapMenu;
    TutorialMenuBinding TutorialMenu;

    void Read(engine::Fields& fields);
    void HideAll();
};

} // namespace thicket
