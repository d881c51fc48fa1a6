/*
 * Gives the screens of a level their common access to the main model, the menus and the player's
 * lives, and passes state changes on to the main model. PutLifeAtStake and RenewMapOffer change
 * player data without saving it, so the lose screen calls SaveGame after them.
 */
#include "screens/level/LevelScreens.h"

#include "board/Constants.h"
#include "board/GameContext.h"
#include "data/Persistence.h"
#include "effects/boosters/BoosterTools.h"
#include "engine/scene/SceneObject.h"
#include "platform/Clock.h"
#include "screens/level/QuitState.h"
#include "screens/menu/MainMenuState.h"
#include "shell/MainModel.h"
#include "shell/MenuBinding.h"

namespace thicket::LevelScreens {

GameMenuBinding& GameMenu()
{
    return MainModel::Instance().Menu->GameMenu;
}

void HideAllMenus()
{
    MainModel::Instance().Menu->HideAll();
}

void HideBoard(GameContext* context)
{
    MainModel& main = MainModel::Instance();
    main.PlayField->SetActive(false);
    main.PlayFieldBottles->SetActive(false);
    main.FlyingObjectivesRoot->SetActive(false);
    if (context)
        context->HideAllPortals();
}

void QuitToMainMenu(GameContextPtr context)
{
    Show<QuitState>(std::move(context), std::make_shared<MainMenuState>(), true);
}

bool HasEndlessLives()
{
    return BoosterTools::IsEndless(BoosterType::Lives);
}

// Does not ask about endless lives itself. Callers check HasEndlessLives() first, or a life would
// be taken while they are endless.
bool ConsumeLife()
{
    return Persistence::Player().ConsumeLife(Constants::MaxLives, Constants::LifeRespawnSeconds,
                                             platform::Clock::UtcNow());
}

void PutLifeAtStake()
{
    PlayerData& player = Persistence::Player();
    player.RemoveLifeOnStart = true;
    player.RemoveLifeOnStartTime = platform::Clock::UtcNow();
}

void RenewMapOffer()
{
    PlayerData& player = Persistence::Player();
    // With LevelUnlocked at 12 this stores 11.
    player.MapBoosterLevelNumber = player.LevelUnlocked - 1;
}

void SetState(std::shared_ptr<GameState> state)
{
    MainModel::Instance().SetState(std::move(state));
}

} // namespace thicket::LevelScreens
