/*
 * Brings the map up in two stages. PostInitialize clears the other screens, builds the dynamic
 * content behind a disabled canvas and settles a life still owed; Update lets one call pass, then
 * scrolls to the current level, turns the canvas back on and hands over to MapGameState. The slot
 * index worked out in PostInitialize is kept in activeButtonIndex for that later step. The two
 * positioning methods are static and work on the shared map menu, so they need no instance of this
 * state.
 */
#include "screens/map/MapPrepareGameState.h"

#include "board/Constants.h"
#include "data/Persistence.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "platform/Clock.h"
#include "screens/map/MapGameState.h"
#include "screens/menu/MainMenuState.h"
#include "screens/menu/MenuScreens.h"
#include "shell/MainModel.h"

#include <cmath>

namespace thicket {

using namespace MenuScreens;

namespace {

void DrawRoad(bool drawn)
{
    MapMenu().ScrollView->Object().GetComponent<engine::Canvas>()->SetEnabled(drawn);
}

// A level that was abandoned costs a life, unless that life would have come back by now.
void SettleAbandonedLevel(PlayerData& player)
{
    if (!player.RemoveLifeOnStart)
        return;
    // Cleared before the time is judged, so one abandoned level is settled once, whether or not it
    // costs a life.
    player.RemoveLifeOnStart = false;
    const platform::TimeSpan sinceStart = platform::Clock::UtcNow() - player.RemoveLifeOnStartTime;
    // The comparison is strict: a start exactly LifeRespawnSeconds ago no longer costs a life.
    if (!LevelScreens::HasEndlessLives() && sinceStart.TotalSeconds() < Constants::LifeRespawnSeconds)
        LevelScreens::ConsumeLife();
    Persistence::SaveOrCarryOn();
}

} // namespace

MapPrepareGameState::MapPrepareGameState(bool disableFloatingAds)
    : disableFloatingAds(disableFloatingAds)
{
}

void MapPrepareGameState::PostInitialize()
{
    MapMenuBinding& menu = MapMenu();
    PlayerData& player = Persistence::Player();
    TryLoadVideo();
    menu.HideAllDynamicContent();
    DrawRoad(false);
    LevelScreens::HideAllMenus();
    LevelScreens::HideBoard(nullptr);
    menu.InitializeDynamicContent();

    menu.PanelGameMap->SetActive(true);
    menu.PanelTop->SetActive(true);
    menu.LevelPointer->SetActive(false);
    menu.HideAuxMapButtons();
    menu.ButtonOpenAvatarSelection->SetObjectActive(true);
    MainModel::Instance().Background->SetEnabled(false);
    menu.PanelTop->SetAnchoredPosition(MainModel::SafeAreaTopAnchor());

    player.AvatarIndex = menu.ClampAvatarIndex(player.AvatarIndex);
    menu.SetAvatar(player.AvatarIndex);
    activeButtonIndex = menu.CurrentLevelIndex(Levels(), player.LevelUnlocked);
    menu.ScrollView->SetEnabled(true);

    // Must come before the two displays are refreshed, or they would still show the count from
    // before the life was taken.
    SettleAbandonedLevel(player);
    menu.UpdateGoldBarsDisplay();
    menu.UpdateLivesDisplay();
}

void MapPrepareGameState::Update(float)
{
    // The delay starts at 1, so the first Update only counts it down to 0 and the second does the
    // work, with the road still undrawn in between.
    if (centerOnButtonDelay > 0) {
        --centerOnButtonDelay;
        return;
    }
    PlayerData& player = Persistence::Player();
    UpdateScrollPosition(activeButtonIndex);
    DrawRoad(true);
    MapMenu().UpdateDynamicContent(Levels(), player.LevelUnlocked, {});
    if (disableFloatingAds)
        player.MapBoosterLevelNumber = player.LevelUnlocked;
    Show<MapGameState>(activeButtonIndex, false, 0.0f);
}

void MapPrepareGameState::OnBack()
{
    Show<MainMenuState>();
}

void MapPrepareGameState::UpdateScrollPosition(int activeButtonIndex)
{
    // A negative index, such as the initial -1, leaves view and pointer alone; one past the last
    // slot makes at() throw.
    if (activeButtonIndex < 0)
        return;
    const MapMenuBinding& menu = MapMenu();
    const float height = menu.ViewHeight();
    const float range = menu.ScrollViewLayoutGroup->MinHeight() - height;
    const float centred = height / 2 - menu.ContentY(menu.LevelButtonSlots.at(activeButtonIndex), PointerAdjustment);
    // Keeps the content between -range and 0. With a view of 800 and a content height of 3000,
    // range is 2200: a centred value of -1100 stays, 300 becomes 0 and -2500 becomes -2200.
    menu.ScrollViewContent->SetLocalPosition({0, std::max(std::min(centred, 0.0f), -range)});
    menu.ScrollView->StopMovement();
    PlaceLevelPointer(activeButtonIndex);
}

void MapPrepareGameState::PlaceLevelPointer(int activeButtonIndex)
{
    if (activeButtonIndex < 0)
        return;
    const MapButtonSlot& slot = MapMenu().LevelButtonSlots.at(activeButtonIndex);
    // The adjustment is added in the space of the slot's parent, before the change to world space,
    // so it scales with the map.
    MapMenu().LevelPointer->SetWorldPosition(slot.Parent->LocalToWorld(slot.LocalPosition + PointerAdjustment));
}

} // namespace thicket
