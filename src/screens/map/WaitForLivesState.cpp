/*
 * Shows the lives panel over the map and keeps its count and timer in step with the map's own
 * labels. Each time the timer changes, Update refreshes the texts and looks for a life; once there
 * is one, the briefing opens, while closing returns to the map. The MapVisit is passed on or used
 * for the return, so the map's slot and floating-ad settings survive both ways out.
 */
#include "screens/map/WaitForLivesState.h"

#include "common/InterfaceExt.h"
#include "data/Persistence.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "screens/map/LevelBriefingState.h"
#include "screens/menu/MenuScreens.h"

namespace thicket {

using namespace MenuScreens;

WaitForLivesState::WaitForLivesState(int levelIndex, bool restoreAllowed, std::optional<int> activeButtonIndex,
                                     bool floatingAdsEnabled, float floatingAdsPosition)
    : levelIndex(levelIndex)
    , restoreAllowed(restoreAllowed)
    , map{activeButtonIndex, floatingAdsEnabled, floatingAdsPosition}
{
}

void WaitForLivesState::PostInitialize()
{
    const MapMenuBinding& menu = MapMenu();
    menu.PanelWaitLives->SetActive(true);
    for (engine::Button* button : {menu.ButtonWaitLivesClose, menu.ButtonWaitLivesOk})
        InterfaceExt::SafeOnClick(button, Handler(&WaitForLivesState::OnCloseClicked));
    ShowLives();
}

void WaitForLivesState::Update(float)
{
    if (!livesTimer.HasChanged())
        return;
    // Refreshed before the state can change, so the panel also shows the new life.
    ShowLives();
    if (Persistence::Player().Lives > 0)
        SetState(LevelBriefingState::Over(map, levelIndex, restoreAllowed));
}

void WaitForLivesState::ShowLives()
{
    MapMenuBinding& menu = MapMenu();
    // Updates the map's labels first, since the panel copies its texts from them.
    menu.ShowLivesCount();
    menu.TextWaitLivesCount->SetText(menu.TextLives->Value());
    menu.TextWaitLivesTimer->SetText(menu.TextLivesTimer->Value());
    // Marks what is now on screen as seen, so that HasChanged in Update answers for later changes.
    livesTimer.Remember();
}

void WaitForLivesState::Destroy()
{
    MapMenu().PanelWaitLives->SetActive(false);
}

void WaitForLivesState::OnBack()
{
    // A null widget marks the back key, which OnCloseClicked passes to AcceptClick as false.
    OnCloseClicked(nullptr);
}

void WaitForLivesState::OnCloseClicked(engine::SceneObject* widget)
{
    if (AcceptClick(widget != nullptr))
        SetState(map.Return());
}

} // namespace thicket
