/*
 * Fills the main, game, map and tutorial widget sets from the scene's fields, and hides them
 * together in one call.
 */
#include "shell/MenuBinding.h"

#include "engine/scene/Fields.h"

namespace thicket {

void MenuBinding::Read(engine::Fields& fields)
{
    READ_FIELD(fields, MainMenu);
    READ_FIELD(fields, GameMenu);
    READ_FIELD(fields, MapMenu);
    READ_FIELD(fields, TutorialMenu);
}

void MenuBinding::HideAll()
{
    MainMenu.HideAll();
    GameMenu.HideAll();
    MapMenu.HideAll();
    TutorialMenu.HideAll(true);
}

} // namespace thicket
